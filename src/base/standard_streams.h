#pragma once

// Descriptors 0, 1 and 2 must stay taken while the program runs: a program started with one
// of them closed (`>&-`) would otherwise give that number to the next descriptor it opens (a
// pool socket, say) and write its console lines into it.
namespace vl {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed (writes to it then simply
// vanish). Call it first in main, before anything opens a descriptor. false when one was closed
// and could not be taken.
bool hold_standard_descriptors();

}  // namespace vl
