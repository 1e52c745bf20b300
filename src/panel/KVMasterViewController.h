#pragma once

#include "events/NotificationCenter.h"
#include "ir/KorbitConversion.h"
#include "serial/SerialChannels.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class AppContext;
class KVIrImportDialog;
class KVLogDocument;
class KVRememberedSettings;
class KVSerialBridgeController;
class QLabel;
class QLineEdit;
class QMessageBox;

namespace Ui {
class KVMasterViewController;
}

// The tester panel: five tabs (IP configuration, infra red, relay outputs, inputs, COM ports) and the
// command log shared by all of them. Its controls are enabled only while the control connection is up.
// The implementation is split by concern: construction, texts, enabling and the command log here;
// commands, reply displays, the IR tab and the COM ports in their own KVMasterViewController_*.cpp.
class KVMasterViewController : public QWidget {
    Q_OBJECT

public:
    // The settings key of the most lines each received-data view keeps (the oldest go first).
    static constexpr char scrollbackSettingsKey[] = "com.kelvora.testtool.scrollbackLines";
    // The settings key that, set to false, lets Apply change a gateway's addressing without asking first
    // (for those who drive the window from a script).
    static constexpr char confirmAddressingSettingsKey[] = "com.kelvora.testtool.confirmAddressingChanges";

    // context is the application's shared state (the control connection, the language, the main window);
    // it is not owned and must outlive the panel.
    explicit KVMasterViewController(const AppContext& context, QWidget* parent = nullptr);
    ~KVMasterViewController() override;

    Ui::KVMasterViewController* ui() const { return m_ui.get(); }
    // The COM number (1 to 6) whose received data the COM Ports tab shows.
    qint32 currentCOMPort() const { return m_currentCOMPort; }
    // The six serial channels the COM Ports tab sends through and shows.
    SerialChannels& serialChannels() { return m_serialChannels; }
    const SerialChannels& serialChannels() const { return m_serialChannels; }
    // The serial channels COM1 to COM6; nullptr until the first "Connected" status.
    KVVarnelCOMPortSocketManager* com1SocketManager() const { return m_serialChannels.channel(1); }
    KVVarnelCOMPortSocketManager* com2SocketManager() const { return m_serialChannels.channel(2); }
    KVVarnelCOMPortSocketManager* com3SocketManager() const { return m_serialChannels.channel(3); }
    KVVarnelCOMPortSocketManager* com4SocketManager() const { return m_serialChannels.channel(4); }
    KVVarnelCOMPortSocketManager* com5SocketManager() const { return m_serialChannels.channel(5); }
    KVVarnelCOMPortSocketManager* com6SocketManager() const { return m_serialChannels.channel(6); }

    // --- construction, texts, enabling, command log (KVMasterViewController.cpp)
    // Puts the current language's text on every control of the panel.
    void setLanguage();
    // true disables every control of the panel, false enables every one.
    void disableSubViews(bool flag);
    // Controls of a newly shown tab take the current connection state.
    void tabViewDidSelectTabViewItem(int index);
    void copyCommandSentPressed();
    void copyCommandReceivedPressed();
    void clearReceivedPressed();
    // Enables or disables the three static address fields; their texts stay.
    void setIPConfigTextBoxesToEnabled(bool enabled);
    // The lamps of inputs 1 to 16.
    std::array<QLabel*, 16> inputLamps() const;
    // The most lines the received log and the COM data views keep.
    void setScrollbackLimit(qint64 lines);
    // Whether Apply asks before it sends settings that would change the gateway's addressing (default yes).
    void setConfirmsAddressingChanges(bool confirm) { m_confirmsAddressingChanges = confirm; }
    bool confirmsAddressingChanges() const { return m_confirmsAddressingChanges; }
    // The question Apply asks while it waits for an answer; nullptr otherwise.
    QMessageBox* addressingQuestion() const;
    // Where the IR port, COM port and relay chosen and the IR files' folders are kept between runs; the
    // choices kept there are selected at once. Not owned; nullptr keeps nothing.
    void setRemembered(KVRememberedSettings* remembered);

    // --- gateway commands (KVMasterViewController_Commands.cpp)
    // Hands a command to the control connection and shows it as the last command sent.
    void sendDataString(const QString& text, qint32 tag);
    void updateSentDataField(const std::optional<QString>& text);
    void getVersionPressed();
    void getIPConfiguration();
    void ipConfigSelectionDidChange();
    void applyIPConfigurationPressed();
    void closeRelayPressed();
    void openRelayPressed();
    void requestRelayStatusPressed();
    void requestInputsPressed();
    void comPortGetParametersPressed();
    void comPortSetParametersPressed();

    // --- reply displays (KVMasterViewController_Replies.cpp)
    void updateReceiveTextField(const Notification& notification);
    void updateRelayStatusField(const Notification& notification);
    void updateInputStatusField(const Notification& notification);
    void setInputImagesFromStatusString(const QString& status);
    void updateIPAddress(const Notification& notification);
    void updateSubnetAddress(const Notification& notification);
    void updateGatewayAddress(const Notification& notification);
    // Selects the option of the mode the gateway reports, so Apply does not switch it by surprise.
    void updateNetworkMode(const Notification& notification);
    void updateComPortParameters(const Notification& notification);
    void didChangeRelaySelection();
    // The relay the Relay tab shows: the pop-up's position counted from 1.
    int selectedRelay() const;

    // --- infra red tab (KVMasterViewController_IRTab.cpp)
    void convertAndSendIRCommandPressed();
    void browseForKorbitFilePressed();
    void batchConvertKorbitPressed();
    // Opens the import dialog for IR library files; "Use" there puts a code into the IR code field.
    void importIRCodesPressed();
    KVIrImportDialog* irImportDialog() const { return m_irImportDialog; }

    // --- COM ports (KVMasterViewController_COMPorts.cpp)
    // Opens the six serial channels on "Connected", closes them on any other status.
    void connectionStatusChanged(const Notification& notification);
    void updateReceiveCOMTextField(const Notification& notification);
    void comPortSendButtonPressed();
    void comPortPopUpDidChange();
    void comPortClearPressed();

private:
    void subscribeToEvents();
    void connectActions();
    // The text to show for an English key in the current language.
    QString translated(const QString& text) const;
    // The window the panel's sheets and dialogs belong to: the main window.
    QWidget* sheetWindow() const;

    // --- gateway commands (KVMasterViewController_Commands.cpp)
    // The addressing the gateway last reported on this connection.
    struct GatewayAddressing {
        QString mode; // "DHCP", "STATIC" or "" when not reported
        QString ipAddress;
        QString subnetMask;
        QString gateway;
    };
    void forgetGatewayAddressing();
    // Asks before command goes out; description says what the gateway will do with it.
    void askBeforeAddressingChange(const QString& command, const QString& description);
    void showInvalidSettingWarning(QLineEdit* field, const char* message);
    // Names the lamp of an input (1 to 16) and says whether it is on, for screen readers, in the current
    // language; colour alone shows it to nobody else.
    void describeInputLamp(int input, QLabel* lamp);
    // The selected relay's last known status line, or "Status Unknown".
    void showSelectedRelayStatus();

    // --- infra red tab (KVMasterViewController_IRTab.cpp)
    // The IR port as the commands name it: the selected item's position counted from 1, 0 for none.
    QString irPortText() const;
    void runKorbitConversion(const QString& inputPath, const QString& outputPath);
    // The outcome of the last batch conversion (or how far it got), in the IR tab, in the current language.
    void showKorbitStatus(const KorbitConversion::Message& message, bool isError);
    void showKorbitStatusText();

    const AppContext& m_context;
    std::unique_ptr<Ui::KVMasterViewController> m_ui;
    SerialChannels m_serialChannels;
    qint32 m_currentCOMPort = 1;
    // The shown port's received bytes, held once for its ASCII and HEX views.
    KVLogDocument* m_comReceivedData = nullptr;
    KVSerialBridgeController* m_serialBridges = nullptr;
    bool m_korbitConversionRunning = false;
    KVIrImportDialog* m_irImportDialog = nullptr; // made when first opened; a child of the window
    KorbitConversion::Message m_korbitStatus;
    // The sixteen input states the lamps show ("" before the first status line).
    QString m_shownInputStates;
    GatewayAddressing m_gatewayAddressing;
    bool m_confirmsAddressingChanges = true;
    QPointer<QMessageBox> m_addressingQuestion;
    // The last status line of each relay on this connection, by relay number.
    QHash<int, QString> m_relayStatusLines;
    KVRememberedSettings* m_remembered = nullptr;
};
