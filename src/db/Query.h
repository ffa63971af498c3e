#pragma once
#include "Campo.h"
#include "Connection.h"

#include <QObject>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kalve::db {

class ArenaValores;

class Parametro {
public:
    QString Name;
    TipoCampo DataType = TipoCampo::Desconhecido;

    const QVariant &Value() const { return m_valor; }
    void setValue(const QVariant &v) { m_valor = v; m_atribuido = true; }
    void setAsString(const QString &v) { DataType = TipoCampo::Texto; setValue(v); }
    void setAsInteger(qint64 v) { DataType = TipoCampo::Inteiro; setValue(v); }
    void setAsDecimal(Decimal v) { DataType = TipoCampo::Decimal; setValue(QVariant::fromValue(v)); }
    void setAsDate(const QDate &v) { DataType = TipoCampo::Data; setValue(v); }
    void setAsDateTime(const QDateTime &v) { DataType = TipoCampo::DataHora; setValue(v); }
    void Clear() { m_valor = QVariant(); m_atribuido = true; }
    bool IsNull() const { return m_valor.isNull(); }
    bool Bound() const { return m_atribuido; }

private:
    QVariant m_valor;
    bool m_atribuido = false;
};

enum class EstadoDataset { Inativo, Navegando, Editando, Inserindo };

// The modify, insert and delete statements of a cached-updates dataset. A parameter :X takes the
// new value of field X; :OLD_X its value as read or as last applied.
class UpdateSQL {
public:
    QStringList ModifySQL;
    QStringList InsertSQL;
    QStringList DeleteSQL;
    // The modify also finds the row only with the values this station read in the columns it
    // writes. Off for a dataset that checks its rows itself, under a lock, before writing.
    bool ConfereValores = true;
};

struct OpcoesLocate {
    bool semCaixa = false;     // case-insensitive
    bool chaveParcial = false; // prefix match
};

// A statement on one connection; when opened, a dataset of all its rows with a current record.
// Mirrors the query components of the original ERP: SQL as lines, named parameters found by our
// own parser, states browse/edit/insert, events, and cached updates applied by an UpdateSQL.
class Query : public QObject {
    Q_OBJECT
public:
    using Evento = std::function<void(Query &)>;

    explicit Query(Connection &conn, QObject *parent = nullptr);
    ~Query() override;

    Connection &connection() const;
    QString Name;

    // Statement lines. Parameters are found again whenever the text has changed; values of
    // parameters that keep their name are kept.
    QStringList SQL;
    QString Text() const { return SQL.join(QLatin1Char('\n')); }
    void setText(const QString &t) { SQL = t.split(QLatin1Char('\n')); }

    QList<Parametro> &Params();
    int ParamCount() { return Params().size(); }
    Parametro &ParamByName(const QString &nome);   // throws when absent
    Parametro *FindParam(const QString &nome);

    // Runs a statement that returns no rows; returns the rows affected.
    int ExecSQL();
    void Open();
    // Runs the statement and hands each row to `linha` (the values as the driver gives them, one per
    // column) without keeping it; the dataset stays closed. For reads of many rows that only pass
    // through, where a dataset would hold each of them twice.
    void Percorre(const std::function<void(const QVariantList &valores)> &linha);
    void Close();
    bool Active() const { return m_estado != EstadoDataset::Inativo; }
    void Refresh() { Close(); Open(); }

    // Rows
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecNo() const;   // 1-based; 0 when empty
    void setRecNo(int n);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    void First();
    void Last();
    void Next();
    void Prior();
    bool Locate(const QStringList &campos, const QVariantList &valores, OpcoesLocate op = {});
    bool Locate(const QString &campo, const QVariant &valor, OpcoesLocate op = {})
    {
        return Locate(QStringList{campo}, QVariantList{valor}, op);
    }
    using Bookmark = qint64;
    Bookmark GetBookmark() const;
    bool GotoBookmark(Bookmark b);

    // Fields
    int FieldCount() const { return int(m_campos.size()); }
    Campo &Fields(int i) { return *m_campos.at(size_t(i)); }
    Campo &FieldByName(const QString &nome);   // throws when absent
    Campo *FindField(const QString &nome);
    QStringList FieldNames() const;

    // Record lifecycle
    EstadoDataset State() const { return m_estado; }
    bool EmEdicao() const { return m_estado == EstadoDataset::Editando || m_estado == EstadoDataset::Inserindo; }
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit or insert that changed something; one that changed nothing is cancelled.
    void CheckBrowseMode();
    // What bound controls hold and have not yet written goes into the record being edited (the
    // original's UpdateRecord); Post and CheckBrowseMode run it first. A control whose text is no
    // value of its field throws, and the record stays as it is.
    void UpdateRecord();
    // Each source of bound controls registers once, under its own address.
    void adicionaAtualizador(const void *dono, std::function<void()> grava);
    void removeAtualizador(const void *dono);
    // Whether the record being edited or inserted differs from the record as it stands.
    bool Modified() const;

    // Cached updates
    bool CachedUpdates = false;
    UpdateSQL *UpdateObject = nullptr;
    bool UpdatesPending() const;
    void ApplyUpdates();    // runs in the caller's transaction; a failure leaves every local edit
    void CommitUpdates();   // the applied edits become the rows as read
    void CancelUpdates();   // back to the rows as read or last committed
    // The current row becomes the current row of `fonte` (fields matched by name, others kept) as
    // if it had just been read; only in browse state and for a row with no pending update.
    void RefreshRecord(Query &fonte);
    // The rows as read put in the order of these integer fields (Nulls first, ties kept as read),
    // on the first row: cheaper than an ORDER BY that makes the server sort every wide row.
    void OrdenaPorInteiros(const QStringList &campos);

    // Read-only access to a row that is not current (grid models)
    QVariant valorNaLinha(int linha, int campo) const;   // 0-based row among the visible ones

    // Events, named as in the original components
    Evento BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeScroll, AfterScroll;
    Evento BeforeInsert, AfterInsert, OnNewRecord, BeforeEdit, AfterEdit, BeforePost, AfterPost;
    Evento BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;

    void DisableControls() { ++m_controlesDesativados; }
    void EnableControls();
    bool ControlsDisabled() const { return m_controlesDesativados > 0; }

    // The current row's value of field i, as the record buffer holds it during an edit.
    QVariant valorCampo(int i) const;
    QVariant valorAntigoCampo(int i) const;
    void gravaCampo(int i, const QVariant &v);

signals:
    void aberto();
    void fechado();
    void registroMudou();      // another current record
    void dadosMudaram();       // rows added, removed or changed
    void estadoMudou();

private:
    friend class Connection;
    enum class Situacao { Inalterada, Modificada, Inserida, Excluida };
    struct Linha {
        qint64 id;
        QVector<QVariant> valores;
        QVector<QVariant> originais;   // as read or last committed
        Situacao situacao = Situacao::Inalterada;
    };

    void sincronizaParams();
    QSqlQuery &preparada(const QString &texto, const QStringList &ocorrencias);
    void ligaValores(QSqlQuery &q, const QStringList &ocorrencias, const std::function<QVariant(const QString &, TipoCampo &)> &valor);
    QVariant paraBanco(const QVariant &v, TipoCampo tipo) const;
    void ligaParametros(QSqlQuery &q);
    QSqlQuery &executa();   // prepared, bound and run; throws the server's error
    void montaCampos(QSqlQuery &q);
    QVariant doBanco(const QVariant &v, TipoCampo tipo) const;
    void dispara(const Evento &e) { if (e) e(*this); }
    void avisa(void (Query::*sinal)());
    std::vector<int> visiveis() const;
    int posicaoVisivel(int indiceLinha) const;
    void vaiPara(int indiceLinha);
    void exigeAtivo() const;
    void exigeEdicao() const;
    enum class Aplicacao { Modifica, Insere, Exclui };
    void aplicaLinha(Linha &l, const QStringList &sql, Aplicacao aplicacao);
    QString conferido(const QString &modifica);
    void postaDireto(Linha &l, Situacao s);

    Connection *m_conn;
    QList<Parametro> m_params;
    QString m_textoAnalisado;
    QStringList m_sqlAnalisado;
    bool m_analisado = false;
    QStringList m_ocorrencias;
    QList<int> m_indiceOcorrencia;   // index into m_params of each occurrence
    QString m_textoPosicional;

    std::unique_ptr<QSqlQuery> m_preparada;
    QString m_textoPreparado;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_atualizacoes;   // update statements by text
    std::map<QString, QString> m_conferidos;   // conferido() of each modify text, for these fields

    std::vector<std::unique_ptr<Campo>> m_campos;
    std::vector<Linha> m_linhas;
    std::unique_ptr<ArenaValores> m_arena;   // the values of the rows as read
    std::vector<int> m_ordemVisivel;    // indices into m_linhas of rows not deleted
    int m_atual = -1;                   // index into m_linhas
    bool m_eof = true, m_bof = true;
    qint64 m_proximoId = 1;
    EstadoDataset m_estado = EstadoDataset::Inativo;
    QVector<QVariant> m_buffer;          // record being edited or inserted
    int m_posicaoInsercao = -1;
    int m_controlesDesativados = 0;
    bool m_avisoPendente = false;
    std::vector<std::pair<const void *, std::function<void()>>> m_atualizadores;
    bool m_atualizando = false;
};

QString nomeEstado(EstadoDataset e);

} // namespace kalve::db
