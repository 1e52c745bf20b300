#pragma once

#include "library/LibraryTransport.h"

class AppContext;
class KVMasterViewController;

// The library's sends in the window take the panel's own path: commands go through the panel (so they show
// as the last command sent and go on the application's control connection), serial data through the
// panel's COM channels. Answers are read from the same events the panel shows them by, so everything also
// lands in the received log and in a running recording.
class KVPanelLibraryTransport : public LibraryTransport {
public:
    // Neither the panel nor the application's shared state is owned; both must outlive the transport.
    KVPanelLibraryTransport(KVMasterViewController* panel, const AppContext& context);
    ~KVPanelLibraryTransport() override;
    KVPanelLibraryTransport(const KVPanelLibraryTransport&) = delete;
    KVPanelLibraryTransport& operator=(const KVPanelLibraryTransport&) = delete;

    bool isConnected() const override;
    void sendCommand(const QString& command) override;
    bool sendSerial(int com, const QString& text) override;

private:
    KVMasterViewController* m_panel;
    const AppContext& m_context;
};
