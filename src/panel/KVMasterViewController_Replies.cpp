// Reply displays: the received log, relay status, input lamps, IP fields and serial parameters.
#include "KVMasterViewController.h"

#include "ui_KVMasterViewController.h"

void KVMasterViewController::updateReceiveTextField(const Notification& /*notification*/) {}

void KVMasterViewController::updateRelayStatusField(const Notification& /*notification*/) {}

void KVMasterViewController::updateInputStatusField(const Notification& /*notification*/) {}

void KVMasterViewController::setInputImagesFromStatusString(const QString& /*status*/) {}

void KVMasterViewController::updateIPAddress(const Notification& /*notification*/) {}

void KVMasterViewController::updateSubnetAddress(const Notification& /*notification*/) {}

void KVMasterViewController::updateGatewayAddress(const Notification& /*notification*/) {}

void KVMasterViewController::updateComPortParameters(const Notification& /*notification*/) {}

void KVMasterViewController::didChangeRelaySelection() {}
