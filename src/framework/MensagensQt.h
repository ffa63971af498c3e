#pragma once
#include "shared/Mensagens.h"

class QWidget;

namespace kalve {

// Qt message boxes and file dialogs, parented to the active window.
class MensagensQt : public Mensagens {
public:
    Resposta mostra(TipoMensagem tipo, const QString &texto, Botoes botoes) override;
    void erroComDetalhes(const QString &texto, const QString &detalhes) override;
    std::optional<QString> abreArquivo(const QString &titulo, const QString &filtro, const QString &ext) override;
    std::optional<QString> salvaArquivo(const QString &titulo, const QString &filtro, const QString &ext) override;

private:
    Resposta mostraComDetalhes(TipoMensagem tipo, const QString &texto, Botoes botoes, const QString &detalhes);
};

// "Texto (*.ret)|*.ret|Todos (*.*)|*.*" -> "Texto (*.ret);;Todos (*.*)"
QString filtroQt(const QString &filtro);

} // namespace kalve
