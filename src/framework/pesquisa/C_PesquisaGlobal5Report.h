#pragma once
// The report lookup dialog: the fifth dialog under its own name; created at start-up, opened by
// nobody in this library.
#include "C_PesquisaGlobal5.h"

namespace kalve {

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);
};

} // namespace kalve
