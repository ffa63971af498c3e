#pragma once
// The entry points the ERP host calls, with C linkage:
//   DBSync(_, conexao, _)           conexao: the name (const char*) of the host's open Qt database
//                                   connection; the library's Data_Base shares that session
//   Ex_F_IntegracaoDDA(_, modal)     opens the DDA window, modally when modal is not 0
//   Ex_F_Banco(_)                    opens the bank register modally; the host's way to it until
//                                    the payment modality window offers it
//   LibExit()                        releases what the library created, before the host unloads it
#ifdef __cplusplus
extern "C" {
#endif

void DBSync(void *reservado1, const char *conexao, void *reservado2);
void Ex_F_IntegracaoDDA(void *reservado, int modal);
void Ex_F_Banco(void *reservado);
void LibExit(void);

#ifdef __cplusplus
}
#endif
