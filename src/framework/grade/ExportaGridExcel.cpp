/*
 * Turns the rows and visible columns of a grid into an .xlsx spreadsheet through libxlsxwriter.
 * The public function asks for the target name, checks it and hands over to gravaXlsx, which
 * writes captions, rows and footer totals in that order. Cells go through gravaCelula, which picks
 * number, date or text by the field's type, and reach the library through a Planilha, which turns
 * its error codes into exceptions. The workbook is built under a temporary name and takes the
 * target's name only once it has been closed without error.
 */
#include "ExportaGridExcel.h"
#include "shared/FormatoExibicao.h"
#include "Grade.h"
#include "ModeloGrade.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "shared/Mensagens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QTableView>
#include <xlsxwriter.h>

namespace kalve {

namespace {

// Owns the workbook until it is closed, so that an exception frees it too.
class Planilha {
public:
    // The encoded name is kept in a member so that the pointer given to the library stays valid
    // for the whole life of the workbook.
    explicit Planilha(const QString &arquivo) : m_nome(QFile::encodeName(arquivo))
    {
        m_livro = workbook_new(m_nome.constData());
        if (!m_livro)
            throw Exception(
                QCoreApplication::translate("ExportaGridExcel", "Não foi possível criar a planilha \"%1\".").arg(arquivo));
        m_folha = workbook_add_worksheet(m_livro, nullptr);
        m_negrito = workbook_add_format(m_livro);
        format_set_bold(m_negrito);
    }
    ~Planilha()
    {
        // fecha() sets the pointer to null, so a workbook closed normally is not closed a second
        // time here.
        if (m_livro)
            workbook_close(m_livro);   // on the error path only; the file is discarded
    }

    // Null stands for the default cell format. Each distinct format string gets one workbook
    // format, reused by all cells that ask for it; the workbook owns these and frees them when it
    // closes.
    lxw_format *formato(const QString &numero)
    {
        if (numero.isEmpty())
            return nullptr;
        auto it = m_formatos.find(numero);
        if (it != m_formatos.end())
            return it.value();
        lxw_format *f = workbook_add_format(m_livro);
        format_set_num_format(f, numero.toUtf8().constData());
        m_formatos.insert(numero, f);
        return f;
    }

    void confere(lxw_error e, int linha, int coluna)
    {
        if (e != LXW_NO_ERROR)
            throw Exception(QCoreApplication::translate("ExportaGridExcel",
                                                        "Não foi possível gravar a célula da linha %1, coluna %2 da planilha: %3")
                                .arg(linha + 1)
                                .arg(coluna + 1)
                                .arg(QString::fromUtf8(lxw_strerror(e))));
    }

    void texto(int l, int c, const QString &t, lxw_format *f = nullptr)
    {
        confere(worksheet_write_string(m_folha, lxw_row_t(l), lxw_col_t(c), t.toUtf8().constData(), f), l, c);
    }
    void numero(int l, int c, double v, lxw_format *f)
    {
        confere(worksheet_write_number(m_folha, lxw_row_t(l), lxw_col_t(c), v, f), l, c);
    }
    void dataHora(int l, int c, const QDateTime &dt, lxw_format *f)
    {
        // Seconds are passed whole, so any milliseconds of the value are dropped.
        lxw_datetime d{dt.date().year(), dt.date().month(), dt.date().day(),
                       dt.time().hour(), dt.time().minute(), double(dt.time().second())};
        confere(worksheet_write_datetime(m_folha, lxw_row_t(l), lxw_col_t(c), &d, f), l, c);
    }
    // The width is in characters, the unit of spreadsheet columns, not in pixels.
    void largura(int c, double caracteres)
    {
        worksheet_set_column(m_folha, lxw_col_t(c), lxw_col_t(c), caracteres, nullptr);
    }
    lxw_format *negrito() const { return m_negrito; }

    // The pointer is cleared before closing because workbook_close frees the workbook even when it
    // returns an error.
    lxw_error fecha()
    {
        lxw_workbook *l = m_livro;
        m_livro = nullptr;
        return workbook_close(l);
    }

private:
    QByteArray m_nome;
    lxw_workbook *m_livro = nullptr;
    lxw_worksheet *m_folha = nullptr;
    lxw_format *m_negrito = nullptr;
    QHash<QString, lxw_format *> m_formatos;
};

bool numerico(db::TipoCampo t)
{
    return t == db::TipoCampo::Inteiro || t == db::TipoCampo::Decimal || t == db::TipoCampo::Real;
}

void gravaCelula(Planilha &p, int l, int c, const QVariant &v, db::TipoCampo tipo, const QString &formato)
{
    // A null value leaves its cell empty instead of writing a zero or an empty text.
    if (v.isNull() || !v.isValid())
        return;
    if (numerico(tipo)) {
        // Numbers are stored as numbers, not as formatted text, so that the spreadsheet can
        // calculate with them; the format affects only how they look.
        const Decimal d = db::converteParaTipo(v, db::TipoCampo::Decimal).value<Decimal>();
        p.numero(l, c, d.toDouble(), p.formato(formatoPlanilha(formato, tipo)));
    } else if (tipo == db::TipoCampo::Data || tipo == db::TipoCampo::DataHora) {
        // A plain date becomes midnight of that day. A value that gives no valid date leaves the
        // cell empty.
        const QDateTime dt = tipo == db::TipoCampo::Data ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        if (dt.isValid())
            p.dataHora(l, c, dt, p.formato(formatoPlanilha(formato, tipo)));
    } else {
        p.texto(l, c, db::valorComoTexto(v, tipo));
    }
}

void gravaXlsx(Grade &grade, const QString &arquivo)
{
    // written beside the target and moved over it at the end, so a failure leaves the old file
    const QFileInfo info(arquivo);
    // For "vendas.xlsx" this is ".vendas.xlsx.kalve-tmp" in the same folder, which keeps the final
    // rename within one directory. A leftover of the same name is removed first.
    const QString temporario = info.absoluteDir().filePath(QStringLiteral(".%1.kalve-tmp").arg(info.fileName()));
    QFile::remove(temporario);
    try {
        // The workbook lives inside the try block, so on an exception its destructor closes it,
        // which still writes the file, before the handler below removes that file.
        Planilha p(temporario);
        std::vector<int> colunas;
        const QHeaderView *cab = grade.visao()->horizontalHeader();
        // Walks the header by visual position, so columns moved by the user are exported in the
        // order seen. From here on k is the spreadsheet column and colunas[k] the grid column.
        for (int v = 0; v < cab->count(); ++v) {
            const int i = cab->logicalIndex(v);
            if (i >= 0 && i < grade.quantidadeColunas() && grade.coluna(i).visivel)
                colunas.push_back(i);
        }
        ModeloGrade *modelo = grade.modelo();
        for (size_t k = 0; k < colunas.size(); ++k) {
            const ColunaGrade &col = grade.coluna(colunas[k]);
            p.texto(0, int(k), col.legenda, p.negrito());
            // A column of 100 pixels gets a width of about 14.3; one of 40 would get 5.7 and is
            // raised to 8.
            p.largura(int(k), qMax(8.0, col.largura / 7.0));
        }
        int linhaPlanilha = 1;
        for (int linha : grade.linhasNaOrdem()) {
            for (size_t k = 0; k < colunas.size(); ++k) {
                const int i = colunas[k];
                db::Campo *campo = modelo->campo(i);
                // A column without a field in the dataset keeps its caption, and its cells stay
                // empty.
                if (!campo)
                    continue;
                const ColunaGrade &col = grade.coluna(i);
                gravaCelula(p, linhaPlanilha, int(k), modelo->valor(linha, i), campo->DataType,
                            col.formato.isEmpty() ? campo->DisplayFormat : col.formato);
            }
            ++linhaPlanilha;
        }
        bool temRodape = false;
        for (int i : colunas)
            temRodape = temRodape || grade.coluna(i).rodape != TipoRodape::Nenhum;
        if (temRodape)
            for (size_t k = 0; k < colunas.size(); ++k) {
                const ColunaGrade &col = grade.coluna(colunas[k]);
                if (col.rodape == TipoRodape::Nenhum)
                    continue;
                // The footer's own format wins, then the column's, then the field's.
                QString formato = col.formatoRodape.isEmpty() ? col.formato : col.formatoRodape;
                if (formato.isEmpty())
                    if (db::Campo *campo = modelo->campo(colunas[k]))
                        formato = campo->DisplayFormat;
                // A count takes only the footer's own format; otherwise 12 rows of a money column
                // could appear as an amount.
                if (col.rodape == TipoRodape::Contagem)
                    formato = col.formatoRodape;
                // After the loop linhaPlanilha is the first free row: with 5 records the captions
                // are in row 0, the data in 1 to 5 and the totals in 6.
                p.numero(linhaPlanilha, int(k), grade.totalRodape(colunas[k]).toDouble(),
                         p.formato(formatoPlanilha(formato, db::TipoCampo::Decimal)));
            }
        // The library writes the file at closing, so errors such as a full disk show up here and
        // not while the cells are written.
        const lxw_error e = p.fecha();
        if (e != LXW_NO_ERROR) {
            QFile::remove(temporario);
            throw Exception(QCoreApplication::translate("ExportaGridExcel", "Não foi possível gravar o arquivo \"%1\": %2")
                                .arg(arquivo, QString::fromUtf8(lxw_strerror(e))));
        }
    } catch (...) {
        QFile::remove(temporario);
        throw;
    }
    // QFile::rename does not replace an existing file, so the target has to go first. If it can't
    // be removed, it stays and the temporary file is discarded.
    if (QFile::exists(arquivo) && !QFile::remove(arquivo)) {
        QFile::remove(temporario);
        throw Exception(QCoreApplication::translate("ExportaGridExcel", "Não foi possível substituir o arquivo \"%1\".")
                            .arg(arquivo));
    }
    if (!QFile::rename(temporario, arquivo)) {
        QFile::remove(temporario);
        throw Exception(QCoreApplication::translate("ExportaGridExcel", "Não foi possível gravar o arquivo \"%1\".")
                            .arg(arquivo));
    }
}

} // namespace

void ExportaGridExcel(Grade &grade)
{
    Mensagens &m = Mensagens::atual();
    // a name typed without extension is the spreadsheet the clerk asked for, not a refusal
    const QString extensaoPadrao = QStringLiteral("xlsx");
    const auto escolhido = m.salvaArquivo(QCoreApplication::translate("ExportaGridExcel", "Exportar dados do grid"),
                                          QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX"), extensaoPadrao);
    // Cancelling the dialog ends the export without a message.
    if (!escolhido || escolhido->isEmpty())
        return;
    QString arquivo = *escolhido;
    // as the save dialog does with a name typed without extension
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QLatin1Char('.') + extensaoPadrao;
    // Asked after the extension is added, so the question is about the name really written:
    // "vendas" is checked as "vendas.xlsx".
    if (QFileInfo::exists(arquivo) &&
        m.confirma(QCoreApplication::translate("ExportaGridExcel", "Arquivo já existe. Deseja substituí-lo?")) != Resposta::Sim)
        return;
    // the old binary format is not written (libxlsxwriter makes only the open format)
    const QString extensao = QLatin1Char('.') + QFileInfo(arquivo).suffix().toUpper();
    // The comparison ignores case. A name such as "relatorio.v2" already has a suffix, gets
    // nothing added and is refused here.
    if (extensao != QLatin1String(".XLSX"))
        throw Exception(QCoreApplication::translate("ExportaGridExcel", "Extensão de arquivo não suportada!"));
    gravaXlsx(grade, arquivo);
    m.informacao(QCoreApplication::translate("ExportaGridExcel", "Exportação do grid concluída."));
}

} // namespace kalve
