// General: every member hands its arguments to the general function of the same role.
#include "general/general.h"

#include "general/funciones_basicas.h"

namespace fb = FuncionesBasicas;

// Gives the library's functions an object face: apart from the instance itself, a yes-or-no
// reading of a window handle and a plain range test, each method passes its arguments on and
// returns what comes back. The rules for rounding, padding or settings files therefore live in the
// namespace functions, and errors raised there go straight through to the caller. The class
// declares no fields, so callers share no state through it. The one shared instance is built on
// first use, safely even when threads race for it, and each caller receives its own shared pointer
// to it.
std::shared_ptr<General> General::instance() {
    static std::shared_ptr<General> shared = std::make_shared<General>();
    return shared;
}

void General::Parar(int32_t p_lngMilliseconds) { fb::Parar(p_lngMilliseconds); }
std::string General::strGetTempPath() { return fb::strGetTempPath(); }
Variant General::strGetShortFileName(const std::string& p_strFileName) {
    return fb::strGetShortFileName(p_strFileName);
}
bool General::booStrVacio(const std::string& p_strString) { return fb::booStrVacio(p_strString); }
std::string General::strAddBS(const std::string& p_strPath) { return fb::strAddBS(p_strPath); }
// The fill is passed on explicitly in this and the other alignment methods, so the default
// declared in the class decides and the namespace function's default never applies. A change to
// one default has to be made in both headers.
std::string General::strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                                      const std::string& p_strCarRelleno) {
    return fb::strAlinNumeroDer(p_strNumero, p_intLong, p_strCarRelleno);
}
std::string General::strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                                      const std::string& p_strCarRelleno) {
    return fb::strAlinNumeroIzq(p_strNumero, p_intLong, p_strCarRelleno);
}
std::string General::strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                                      const std::string& p_strCarRelleno) {
    return fb::strAlinCadenaIzq(p_strCadena, p_longitud, p_strCarRelleno);
}
std::string General::strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                                      const std::string& p_strCarRelleno) {
    return fb::strAlinCadenaCen(p_strCadena, p_longitud, p_strCarRelleno);
}
std::string General::strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                                      const std::string& p_strCarRelleno) {
    return fb::strAlinCadenaDer(p_strCadena, p_longitud, p_strCarRelleno);
}
double General::dblMax(double p_dblNumero1, double p_dblNumero2) {
    return fb::dblMax(p_dblNumero1, p_dblNumero2);
}
double General::dblMin(double p_dblNumero1, double p_dblNumero2) {
    return fb::dblMin(p_dblNumero1, p_dblNumero2);
}
// An Empty result is passed on as it is, so callers have to look at the type before they take a
// number from it.
Variant General::dblRound(double p_dblNumero, int16_t p_intDecimales) {
    return fb::dblRound(p_dblNumero, p_intDecimales);
}
bool General::booExisteFile(const std::string& p_strFile) { return fb::booExisteFile(p_strFile); }
// The vector is filled in place through the reference. Go by the returned count, not by the size:
// a section that isn't there returns 0 yet leaves one empty string in the vector.
int16_t General::INI_intLeerSeccion(const std::string& p_strFichero,
                                    const std::string& p_strSeccion,
                                    std::vector<std::string>& p_strEntradas) {
    return fb::INI_intLeerSeccion(p_strFichero, p_strSeccion, p_strEntradas);
}
std::string General::INI_strLeerString(const std::string& p_strFichero,
                                       const std::string& p_strSeccion,
                                       const std::string& p_strEntrada,
                                       const std::string& p_strDefecto) {
    return fb::INI_strLeerString(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
}
int16_t General::INI_intEscribirString(const std::string& p_strFichero,
                                       const std::string& p_strSeccion,
                                       const std::string& p_strEntrada,
                                       const std::string& p_strValor) {
    return fb::INI_intEscribirString(p_strFichero, p_strSeccion, p_strEntrada, p_strValor);
}
// The count is again the thing to trust: an empty line returns 0 but leaves one empty string in
// the destination.
int16_t General::intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                            std::vector<std::string>& p_strDestino) {
    return fb::intTrocear(p_strLinea, p_strSeparador, p_strDestino);
}
std::string General::strGetWindowsDirectory() { return fb::strGetWindowsDirectory(); }
std::string General::strGetSystemDirectory() { return fb::strGetSystemDirectory(); }
// The reference itself is handed on, because the function also nulls the caller's pointer; other
// holders keep the same, now empty, collection.
int32_t General::lngBorrarColeccion(CollectionPtr& p_col) { return fb::lngBorrarColeccion(p_col); }
int32_t General::lngClearColeccion(CollectionPtr& p_col) { return fb::lngClearColeccion(p_col); }
std::string General::strOemToAnsi(const std::string& p_strOEM) {
    return fb::strOemToAnsi(p_strOEM);
}
std::string General::strAnsiToOem(const std::string& p_strANSI) {
    return fb::strAnsiToOem(p_strANSI);
}
std::string General::strGetComputerName() { return fb::strGetComputerName(); }
// Any handle but 0 counts as running. As the handle lookup answers 0 here, this gives false even
// for a live process.
bool General::booIsAppRunning(int32_t p_hInstanceShell) {
    return fb::lngGetWinHandle(p_hInstanceShell) != 0;
}
int32_t General::lngGetWinHandle(int32_t p_hInstanceShell) {
    return fb::lngGetWinHandle(p_hInstanceShell);
}
std::string General::strSustituirString(const std::string& p_strDonde,
                                        const std::string& p_strOrigen,
                                        const std::string& p_strDestino, bool p_booCaseSensitive,
                                        int16_t p_intVeces) {
    return fb::strSustituirString(p_strDonde, p_strOrigen, p_strDestino, p_booCaseSensitive,
                                  p_intVeces);
}
// Both ends belong to the range, and reversed bounds aren't swapped: 5 between 6 and 4 is false.
bool General::booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal) {
    return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
}
