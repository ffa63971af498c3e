/*
 * Checks a stream of tab-separated lines and writes one verdict for each. verificaLinhas reads
 * blocks into a single buffer, cuts them at line ends and passes each piece to a lambda, which
 * counts it, resolves the kind before the first tab and checks the rest. Verdicts gather in Saida,
 * which writes them out in blocks, while an unfinished line moves to the start of the buffer and
 * is completed by the next read.
 */
#include "Verificacao.h"

#include "shared/CodigoBarras.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kalve::cli {

namespace {

constexpr size_t Bloco = 1 << 20;

class Saida {
public:
    // The spare 16 bytes hold the verdict that crosses the limit: at most Bloco - 1 bytes wait,
    // and the longest verdict adds 8.
    explicit Saida(FILE *f) : m_f(f) { m_buf.reserve(Bloco + 16); }
    ~Saida() { descarrega(); }
    void escreve(const char *s, size_t n)
    {
        m_buf.insert(m_buf.end(), s, s + n);
        if (m_buf.size() >= Bloco)
            descarrega();
    }
    void descarrega()
    {
        if (!m_buf.empty())
            std::fwrite(m_buf.data(), 1, m_buf.size(), m_f);
        m_buf.clear();
    }

private:
    FILE *m_f;
    std::vector<char> m_buf;
};

} // namespace

ResultadoVerificacao verificaLinhas(FILE *entrada, FILE *saida)
{
    ResultadoVerificacao r;
    Saida out(saida);
    std::vector<char> buf(Bloco);
    size_t usados = 0;   // bytes of an unfinished line kept at the start of buf
    const auto linha = [&](const char *p, size_t n) {
        if (n > 0 && p[n - 1] == '\r')
            --n;
        ++r.linhas;
        const char *tab = static_cast<const char *>(std::memchr(p, '\t', n));
        std::optional<TipoVerificacao> tipo;
        if (tab)
            tipo = tipoVerificacao(QByteArrayView(p, tab - p));
        if (!tipo) {
            ++r.tiposDesconhecidos;
            out.escreve("invalid\n", 8);
            return;
        }
        const QByteArrayView valor(tab + 1, qsizetype(n - size_t(tab + 1 - p)));
        if (verifica(*tipo, valor))
            out.escreve("valid\n", 6);
        else
            out.escreve("invalid\n", 8);
    };
    for (;;) {
        // The kept line fills the whole buffer. Without growth fread would be asked for 0 bytes,
        // return 0 and look like the end of input.
        if (usados == buf.size())
            buf.resize(buf.size() * 2);   // a line longer than the buffer
        const size_t lidos = std::fread(buf.data() + usados, 1, buf.size() - usados, entrada);
        const size_t fim = usados + lidos;
        size_t inicio = 0;
        for (;;) {
            const char *nl = static_cast<const char *>(std::memchr(buf.data() + inicio, '\n', fim - inicio));
            if (!nl)
                break;
            linha(buf.data() + inicio, size_t(nl - (buf.data() + inicio)));
            inicio = size_t(nl - buf.data()) + 1;
        }
        if (lidos == 0) {
            if (inicio < fim)   // last line without its line end
                linha(buf.data() + inicio, fim - inicio);
            break;
        }
        std::memmove(buf.data(), buf.data() + inicio, fim - inicio);
        usados = fim - inicio;
    }
    out.descarrega();
    std::fflush(saida);
    return r;
}

} // namespace kalve::cli
