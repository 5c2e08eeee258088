// What the screen manager's files share: the small conversions between texts and controls.
#pragma once

#include <string>

#include <QObject>
#include <QString>

namespace pantallas {

QString qs(const std::string& s);
std::string ss(const QString& s);
std::string fold(const std::string& s);
bool tienePropiedad(const QObject* o, const char* nombre);

}  // namespace pantallas
