#pragma once
// The shared routines every window uses.
#include "RegistroAlterado.h"
#include "RotinasServidor.h"
#include "TextoSQL.h"
