// The general functions the windows share: message lookup, record codes and invoice numbers,
// month and year of a date, the last day of the current period, the known-NIF list, tab
// captions and the annulment mark of rectifications.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/collection.h"
#include "app/core/globales.h"
#include "platform/date.h"

class QWidget;
class QTabWidget;

void EliminarDeColeccion(const std::string& p_strClave, Collection& p_Coleccion);
int32_t lngObtenerPeriodo(const std::string& p_strObjeto, Collection& p_Objeto);
int32_t lngObtenerPeriodoAnt(const std::string& p_strObjeto, Collection& p_Objeto);
int32_t lngObtenerEjercicio(const std::string& p_strFecha);
int32_t lngNuevoCodigo(const std::string& p_strTabla);
// The window's own name is its object name; p_lngIndice is the index of the box left.
void CargarNIFNombre(QWidget& p_Ventana, long p_lngIndice, const std::string& p_strObjeto,
                     const std::string& p_strIdioma, Collection& p_Datos);
std::string strUltimoDiaMesPeriodo(Collection& p_Datos);
int32_t lngNuevoNumeroEmitida(Collection& p_Datos, const std::string& p_strSerie);
int32_t lngNuevoNumeroRecibida(Collection& p_Datos);
int32_t lngNuevoNumeroRectificada(Collection& p_Datos);
int32_t lngNuevoNumAnteriorRappel(bool p_booAnterior, Collection& p_Datos,
                                  const std::string& p_strSerie);
std::string strObtenerMensaje(const std::string& p_strGrupo, long p_lngNumero,
                              const std::string& p_strIdioma);
// The text of a failure raised below the windows, which know no language: catalogue message
// ERR p_lngNumero in the program's language, its «-» replaced by the quoted name of what
// failed (dropped with its blank when there is none). Shows no box of its own.
std::string strMensajeFallo(long p_lngNumero, const std::string& p_strNombre);
void CargarDescripcionesSSTAB(QWidget& p_Ventana, QTabWidget& p_Tab,
                              const std::string& p_strIdioma);
bool booAnularRectificadas(int32_t p_lngCodigo, bool p_booAnular);
bool booSeleccionarNIF(const std::string& p_strObjeto, QWidget& p_Ventana,
                       const std::string& p_strIdioma, bool& p_booAceptado);
bool booActualizarListaNIF(const std::string& p_strNIF, const std::string& p_strTitulo,
                           const std::string& p_strIdioma, std::string& p_strNombre);
bool booValidarNIF(const std::string& p_strNIF);
