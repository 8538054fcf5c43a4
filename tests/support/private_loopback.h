#pragma once

#include <string>

namespace vl::test {

// How the test process reaches the pool simulator.
enum class LoopbackKind {
    private_root,  // a network namespace of its own (unshare(CLONE_NEWNET), as root)
    private_user,  // the same inside a user namespace of its own (unshare -rn, as any user)
    shared,        // the machine's loopback: neither was allowed
};

// Moves the calling process into a network namespace of its own with its loopback interface
// up, so that the loopback miner and the pool simulator it starts meet only each other on the
// loopback deployment's fixed port, whatever else runs on the machine. Call it first thing in
// main, before any thread exists: children started afterwards inherit the namespace. Where no
// namespace may be made it leaves the process on the shared loopback and says so once on
// standard error. Calls after the first only return the first call's kind.
LoopbackKind enter_private_loopback();

// "private (root)", "private (user namespace)" or "shared: <why>".
std::string describe(LoopbackKind kind);

}  // namespace vl::test
