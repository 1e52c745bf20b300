/*
 * Holds the context that current() returns; nullptr until setCurrent is called.
 */
#include "AppContext.h"

namespace {
AppContext* g_current = nullptr;
}

AppContext* AppContext::current() {
    return g_current;
}

void AppContext::setCurrent(AppContext* context) {
    g_current = context;
}
