/*
 * Sends the event first, then adds to its stored count.
 */
#include "bridge/FirebaseDataTrace.h"

#include "core/Stored.h"

void FirebaseDataTrace::count(void (*event)(), const char* key) {
    event();
    addToStored(key);
}
