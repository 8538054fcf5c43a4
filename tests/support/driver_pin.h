#pragma once

namespace vl::test {

// Keeps lavapipe's driver library loaded until the process ends, so that the leak checker,
// which runs at exit, can still name it in what it finds. The Vulkan loader unloads the driver
// when the last instance goes; findings inside it then carry no module name and escape the
// suppression file's entry for it. Does nothing where the library is not installed.
void keep_software_driver_loaded();

}  // namespace vl::test
