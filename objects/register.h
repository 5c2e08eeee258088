// Registration of the object manager's class under its class identifier.
#pragma once

// Registers clsgestorObjetos (registry::create by class identifier or program name).
// Calling it again does nothing.
void registerKestroObjetos();
