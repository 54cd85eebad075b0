// The competition classes built so far, each put in under its source name. A class module adds
// its line here when it arrives; a family's stand-in is put in the same way.
#include "code/comp/comp_classes.h"

void comp_classes_register_built() {}
