#pragma once

// Everything a program unit needs.

#include <vcl/accessibility.h>
#include <vcl/buttons.h>
#include <vcl/classes.h>
#include <vcl/controls.h>
#include <vcl/dialogs.h>
#include <vcl/extctrls.h>
#include <vcl/forms.h>
#include <vcl/graphics.h>
#include <vcl/mplayer.h>
#include <vcl/stdctrls.h>
#include <vcl/sysutils.h>
