// The general functions behind the General object: settings files, alignment, rounding,
// blank tests, folders and files, splitting, emptying collections, bounded replacement.
// The library's own classes call them directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/variant.h"

namespace FuncionesBasicas {

void Parar(int32_t p_lngMilliseconds);
std::string strGetTempPath();
Variant strGetShortFileName(const std::string& p_strFileName);
bool booStrVacio(const std::string& p_strString);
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
Variant dblRound(double p_dblNumero, int16_t p_intDecimales = 0);
bool booExisteFile(const std::string& p_strFile);
// p_strEntradas holds the array of bounds 1 to n: element 0 is the array's element 1.
int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                           std::vector<std::string>& p_strEntradas);
std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto);
int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strValor);
// p_strDestino as for INI_intLeerSeccion.
int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                   std::vector<std::string>& p_strDestino);
std::string strGetWindowsDirectory();
std::string strGetSystemDirectory();
int32_t lngBorrarColeccion(CollectionPtr& p_col);
int32_t lngClearColeccion(const CollectionPtr& p_col);
std::string strOemToAnsi(const std::string& p_strOEM);
std::string strAnsiToOem(const std::string& p_strANSI);
std::string strGetComputerName();
int32_t lngGetWinHandle(int32_t p_hInstanceShell);
// Raises error 6 (overflow) past position 32767 or when the count goes below -32768.
std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                               const std::string& p_strDestino, bool p_booCaseSensitive = true,
                               int16_t p_intVeces = 1);

}  // namespace FuncionesBasicas
