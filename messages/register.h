// Registers the creatable classes of the message catalogue by class identifier.
#pragma once

// Safe to call more than once.
void registerKestroMensajes();
