// The database engine's failure texts in the user's language, from the message catalogue.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/db.h"

// Group of the catalogue that holds them, one message per engine error number.
constexpr const char* GrupoTextosMotor = "BD";

// A source of failure texts for db::setFailureTexts: the message of the engine's number in
// the group above, Basque for the language "E" and Spanish otherwise, read from the local
// database while it is open; "" when it has none (the engine's own text then stands).
std::function<std::string(long)> textosFalloMotor(const std::shared_ptr<db::Database>& p_Local,
                                                  const std::string& p_strIdioma);
