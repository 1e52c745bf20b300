// The Infra Red tab: convert and send one code, convert a whole Korbit file.
#include "KVMasterViewController.h"

#include "ui_KVMasterViewController.h"

void KVMasterViewController::convertAndSendIRCommandPressed() {}

void KVMasterViewController::browseForKorbitFilePressed() {}

void KVMasterViewController::batchConvertKorbitPressed() {}
