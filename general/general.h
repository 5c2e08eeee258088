// The library's application object General: the general functions, reached through one
// shared instance that callers never create (General::instance()).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/variant.h"

class General : public Object {
public:
    static constexpr const char* ClassId = "{56E53F71-CF71-48F4-A005-DCAC27D41141}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.General";

    // The application-wide instance, made at its first use.
    static std::shared_ptr<General> instance();

    void Parar(int32_t p_lngMilliseconds);
    std::string strGetTempPath();
    // Empty for a blank path; otherwise the path itself (there are no short names here).
    Variant strGetShortFileName(const std::string& p_strFileName);
    bool booStrVacio(const std::string& p_strString);
    // Trimmed, with one "/" at the end; the case is kept.
    std::string strAddBS(const std::string& p_strPath);
    std::string strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                                 const std::string& p_strCarRelleno = "0");
    std::string strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                                 const std::string& p_strCarRelleno = "0");
    std::string strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                                 const std::string& p_strCarRelleno = " ");
    std::string strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                                 const std::string& p_strCarRelleno = " ");
    std::string strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                                 const std::string& p_strCarRelleno = " ");
    double dblMax(double p_dblNumero1, double p_dblNumero2);
    double dblMin(double p_dblNumero1, double p_dblNumero2);
    // A Double, or Empty after an overflow or an invalid operation.
    Variant dblRound(double p_dblNumero, int16_t p_intDecimales = 0);
    bool booExisteFile(const std::string& p_strFile);
    // The arrays have bounds 1 to n: element 0 of the vector is the array's element 1.
    int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                               std::vector<std::string>& p_strEntradas);
    std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                  const std::string& p_strEntrada,
                                  const std::string& p_strDefecto);
    int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                  const std::string& p_strEntrada, const std::string& p_strValor);
    int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                       std::vector<std::string>& p_strDestino);
    // No Windows or system folder here: "".
    std::string strGetWindowsDirectory();
    std::string strGetSystemDirectory();
    // Empties the collection and clears the caller's reference.
    int32_t lngBorrarColeccion(CollectionPtr& p_col);
    int32_t lngClearColeccion(CollectionPtr& p_col);
    std::string strOemToAnsi(const std::string& p_strOEM);
    std::string strAnsiToOem(const std::string& p_strANSI);
    std::string strGetComputerName();
    bool booIsAppRunning(int32_t p_hInstanceShell);
    // No window search here: 0.
    int32_t lngGetWinHandle(int32_t p_hInstanceShell);
    // Bounded replacement; overflow (error 6) is raised to the caller.
    std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                                   const std::string& p_strDestino, bool p_booCaseSensitive = true,
                                   int16_t p_intVeces = 1);
    bool booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal);
};
