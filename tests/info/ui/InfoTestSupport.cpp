// Beside InfoTestSupport.h, so the launcher's meta-object is generated for it.
#include "InfoTestSupport.h"
