#pragma once
// The library's shared data module: the connection Data_Base, the session hand-over from the
// host, the language dispatcher and the grid styles.
#include "db/Connection.h"

#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace kalve {

// Switches the interface language of every window of the library at once (1 Portuguese,
// 2 Spanish, 3 English); windows created later start in it.
class DespachanteIdiomas : public QObject {
    Q_OBJECT
public:
    explicit DespachanteIdiomas(QObject *parent = nullptr);
    ~DespachanteIdiomas() override;
    static QStringList nomesIdiomas() { return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}; }
    int ActiveLanguage() const { return m_ativo; }
    void setActiveLanguage(int idioma);

signals:
    void idiomaMudou(int idioma);

private:
    int m_ativo = 1;
    std::unique_ptr<QTranslator> m_tradutor;
    std::unique_ptr<QTranslator> m_tradutorQt;
};

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    db::Connection &Database1() { return *m_conexao; }

    // Reads and consumes the host's hand-over rows; returns the connection parameter text.
    QString SessaoHandOver();
    // Sets the server session's current company.
    void SetEmpresa(int codigoEmpresa);
    // Runs after the library opened the connection by itself (not when attached to the host).
    void Database1AfterConnect();

    // The host's open session becomes Data_Base (nothing is closed on the host's side).
    void anexaSessao(const QString &nomeConexaoHost);
    // The library logs in by itself with the current parameters (an address as the server module takes it).
    void abreSessaoPropria(const QString &endereco);

    QStringList Params;   // NAME=VALUE, as the hand-over gave them
    QString parametro(const QString &nome) const;

    DespachanteIdiomas *siLangDispatcher_Main = nullptr;
    bool cxLocalizerAtivo = false;   // a grid translation file was found beside the host

private:
    void DataModuleCreate();
    std::unique_ptr<db::Connection> m_conexao;
};

// The instance created at library start-up (null before and after).
TDataModule_Library *DataModule_Library();
void defineDataModule_Library(TDataModule_Library *dm);

} // namespace kalve
