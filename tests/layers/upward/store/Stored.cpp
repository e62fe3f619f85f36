#include "views/Shown.h"
