// Gateway commands of the IP, relay, input and COM parameter controls.
#include "KVMasterViewController.h"

#include "ui_KVMasterViewController.h"

void KVMasterViewController::sendDataString(const QString& /*text*/, qint32 /*tag*/) {}

void KVMasterViewController::updateSentDataField(const std::optional<QString>& /*text*/) {}

void KVMasterViewController::getVersionPressed() {}

void KVMasterViewController::getIPConfiguration() {}

void KVMasterViewController::ipConfigSelectionDidChange() {}

void KVMasterViewController::applyIPConfigurationPressed() {}

void KVMasterViewController::closeRelayPressed() {}

void KVMasterViewController::openRelayPressed() {}

void KVMasterViewController::requestRelayStatusPressed() {}

void KVMasterViewController::requestInputsPressed() {}

void KVMasterViewController::comPortGetParametersPressed() {}

void KVMasterViewController::comPortSetParametersPressed() {}
