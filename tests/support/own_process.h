#pragma once

// A test whose premise is what a process sets once and for good (the console's start instant,
// the allocator's arenas and thresholds) holds it only in a process where nothing ran before
// it. Such a test begins with
//
//     if (!test::in_own_process()) return test::run_in_own_process();
//
// and so runs alone in a new run of its test program, whatever order or repetition the test
// program's other tests run in.
namespace vl::test {

// Whether this process is the run of the current test alone that run_in_own_process started.
bool in_own_process();

// Runs the current test again, alone, in a new run of this test program, and fails when it does
// (with its output), or skips when it skips.
void run_in_own_process();

}  // namespace vl::test
