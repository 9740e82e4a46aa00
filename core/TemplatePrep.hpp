#pragma once
#include "engine/Registry.hpp"

namespace dw {
class Engine;
}

// Templates read, checked and worked out before they are first wanted, so the
// first of each made in play is made as quickly as the later ones.
namespace template_prep {

// Prepares one now. A broken template is logged as a warning and false comes
// back; making it reports it again where it is made.
bool Prepare(dw::Engine& engine, const dw::Template& t);

}  // namespace template_prep
