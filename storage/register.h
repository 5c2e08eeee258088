// Registers the creatable classes of the database-access library by class identifier.
#pragma once

// Safe to call more than once.
void registerKestroBaseDatos();
