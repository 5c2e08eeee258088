// validacion
#include "app/rectify/tests/rectificacion_fixture.h"
