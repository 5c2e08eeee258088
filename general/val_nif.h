// Tax identifier validator clsValNIF: Spanish NIF of persons (digits, or K, L, X, M, T, W
// and seven digits, with a control letter) and CIF of legal entities (a type letter, seven
// digits and a control digit or letter), trimmed, upper-cased and optionally zero-padded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/variant.h"

class clsValidacion;

class clsValNIF : public Object {
public:
    static constexpr const char* ClassId = "{81A59ABC-A804-457A-A6F5-577F78D68306}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsValNIF";

    clsValNIF();
    ~clsValNIF() override;

    bool booPFNormal() const;
    bool booPFMenorDeEdad() const;
    bool booPFResidenteEnExtranjero() const;
    bool booPFExtranjeroConNie() const;
    bool booPFExtranjeroConNieNoResidente() const;
    bool booPFExtranjeroSinNie() const;
    bool booPFProvisionalToz() const;
    bool booPJSociedadAnonima() const;
    bool booPJSociedadLimitada() const;
    bool booPJSociedadColectiva() const;
    bool booPJSociedadComanditaria() const;
    bool booPJComunidadDeBienes() const;
    bool booPJSociedadCooperativa() const;
    bool booPJAsociacion() const;
    bool booPJComunidadDePropietarios() const;
    bool booPJEntidadNoResidente() const;
    bool booPJCorporacionLocal() const;
    bool booPJOrganismoAutonomo() const;
    bool booPJOrganoDeLaAdministracion() const;
    bool booPJOrganismoEstatalLocal() const;
    bool booPJProvisionalToz() const;
    bool booDesconocido() const;
    // A changed value re-analyses the stored text at once (kind automatic).
    void booDesconocido(bool p_booDesconocido);
    int16_t intError() const;
    std::string strValor() const;
    bool booVal_Correcto() const;
    bool booAutoFormato() const;
    void booAutoFormato(bool p_booAutoFormato);
    bool booFmt_Correcto() const;
    bool booPJ() const;
    std::string strLetra_Control() const;
    std::string strDigito_Control() const;
    bool booPF() const;
    // Kind automatic: personal first, then legal entity.
    void strValor(const std::string& p_strValor);
    void strValorNIF(const std::string& p_strValor);
    void strValorCIF(const std::string& p_strValor);

    enum class Kind { Automatic, Personal, LegalEntity };

private:
    void Asignar_Valor(const std::string& texto, Kind kind);
    bool Analizar(Kind kind);
    void Validar(Kind kind);
    void ProbarComoCifTrasNif();
    bool AnalizarComoNif();
    bool AnalizarComoCif();
    int MarcarTipo(const std::string& kindCode, const std::string& typeChar);
    bool personalKind(char letter) const;
    bool legalKind(char letter) const;
    // Runs one step under its trap; a failure shows its box and stores its number.
    template <class F> bool trapped(const char* title, F&& step);

    std::unique_ptr<clsValidacion> estado_;
    bool booAutoFormato_ = false;
    bool booDesconocido_ = false;
    bool booPJ_ = false;
    bool booPF_ = false;
    std::string strLetra_Control_;
    std::string strDigito_Control_;
    std::string strMarcaTipo_;
};
