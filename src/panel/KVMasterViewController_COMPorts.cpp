// The six serial channels and the COM Ports tab's data area.
#include "KVMasterViewController.h"

#include "ui_KVMasterViewController.h"

void KVMasterViewController::connectionStatusChanged(const Notification& /*notification*/) {}

void KVMasterViewController::updateReceiveCOMTextField(const Notification& /*notification*/) {}

void KVMasterViewController::comPortSendButtonPressed() {}

void KVMasterViewController::comPortPopUpDidChange() {}

void KVMasterViewController::comPortClearPressed() {}
