// Qt's own texts in the program's language: the text boxes' context menu and Qt's standard
// dialogs. Spanish takes Qt's own translation; Basque, for which Qt has none, takes the
// context menu's texts from the message catalogue.
#pragma once

#include <string>

// Installs the translation of the language code ("C" Spanish, any other code Basque) once
// the message catalogue is loaded; a later call replaces the earlier one.
void instalarTraduccionQt(const std::string& p_strIdioma);
// Back to Qt's own English texts.
void quitarTraduccionQt();
