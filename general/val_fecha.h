// Date validator clsValFecha: a date typed day first or year first, with or without
// separators and with short years; its parts, its century and eight layouts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/variant.h"

class clsValidacion;

// The order of the parts of a date.
enum tipFormatoFecha : int32_t { tipffDDMMAAAA = 0, tipffaaaammdd = 1 };

class clsValFecha : public Object {
public:
    static constexpr const char* ClassId = "{3E520D79-4FF3-4F98-A4D7-AE9CC4296131}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsValFecha";

    clsValFecha();
    ~clsValFecha() override;

    int16_t intDia();
    // With separators; the separator is the argument's first character, or when it is
    // omitted, empty or a space, the one typed ("/" when none was).
    std::string strFechaS_ddmmaa(const Variant& p_strSeparador = Variant::missing());
    std::string strFechaS_ddmmaaaa(const Variant& p_strSeparador = Variant::missing());
    std::string strFechaS_aammdd(const Variant& p_strSeparador = Variant::missing());
    std::string strFechaS_aaaammdd(const Variant& p_strSeparador = Variant::missing());
    std::string strFecha_ddmmaa();
    std::string strFecha_ddmmaaaa();
    std::string strFecha();
    std::string strFechaS();
    // A text, or Empty when the format is not correct.
    Variant strFecha_aammdd();
    std::string strFecha_aaaammdd();
    int16_t intNum_Digitos_Dia();
    int16_t intNum_Digitos_Mes();
    int16_t intNum_Digitos_Ano();
    int16_t intMes();
    int16_t intAno();
    int16_t intAno_con_siglo();
    void strSeparadores_Validos(const std::string& p_strSeparadores);
    void Formato(tipFormatoFecha p_Formato);
    std::string strSeparadores_Validos() const;
    tipFormatoFecha Formato() const;
    int16_t intAno_Menor_Valido() const;
    int16_t intAno_Mayor_Valido() const;
    void intAno_Mayor_Valido(int16_t p_intAno);
    void intAno_Menor_Valido(int16_t p_intAno);
    std::string strDia();
    bool booFmt_Correcto() const;
    bool booVal_Correcto() const;
    bool booHay_Separador();
    std::string strMes();
    std::string strSeparador();
    std::string strAno();
    std::string strMes_mm();
    std::string strDia_dd();
    std::string strAno_aaaa();
    std::string strAno_aa();
    std::string strAno_con_Siglo();
    void strValor(const std::string& p_strValor);
    std::string strValor() const;
    int16_t intError() const;

private:
    enum class Field { Day, Month, Year };
    void Iniciar_Propiedades();
    bool Analizar();
    size_t AnalizarParte(Field part, bool first, size_t pos);
    void Asignar_Siglo_Ano();
    void Validar();
    void reanalyse();
    std::string separatorFor(const Variant& p_strSeparador);
    // Runs a member under its trap: a failure shows its box and sets the error number 100.
    template <class F> void trapped(const std::string& title, F&& body);
    // A result getter: the value while the format is correct, else the empty value.
    template <class T> T result(const char* title, T value, T empty);

    std::unique_ptr<clsValidacion> estado_;
    std::string strSeparadores_Validos_ = "/-.";
    int16_t intAno_Menor_Valido_ = 1500;
    int16_t intAno_Mayor_Valido_ = 2500;
    tipFormatoFecha Formato_ = tipffDDMMAAAA;
    bool booFallo_ = false;
    int16_t intNum_Digitos_Dia_ = 0;
    int16_t intDia_ = 0;
    std::string strDia_;
    int16_t intNum_Digitos_Mes_ = 0;
    int16_t intMes_ = 0;
    std::string strMes_;
    int16_t intNum_Digitos_Ano_ = 0;
    int16_t intAno_ = 0;
    std::string strAno_;
    bool booHay_Separador_ = false;
    std::string strSeparador_ = "0";
    int16_t intAno_con_siglo_ = 0;
    std::string strAno_con_Siglo_;
};
