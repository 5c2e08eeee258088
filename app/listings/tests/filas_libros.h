// Rows of the received and the rectifying book for the listing tests, written straight into
// the write database.
#pragma once

#include <map>
#include <string>

#include "platform/db.h"

// Inserts one row; amounts are given as database texts ("1234.5") and stored as amounts,
// the rest as given. Unnamed columns stay NULL.
void insertarFila(db::Database& p_Bd, const std::string& p_strTabla,
                  const std::map<std::string, std::string>& p_Campos);
