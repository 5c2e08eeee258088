// Registration of the library's creatable classes in the class registry.
#pragma once

// Registers every creatable class under its class identifier and program name; calling it
// again does nothing.
void registerKestroGeneral();
