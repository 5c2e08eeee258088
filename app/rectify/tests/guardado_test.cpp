// guardado
#include "app/rectify/tests/rectificacion_fixture.h"
