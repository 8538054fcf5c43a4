#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which Host headers the endpoint answers. A web page can rebind its own name to the rig's
// address and read the status as its own origin; such a request names the page's host, so
// answering only the endpoint's own names and addresses keeps the page out. A numeric address
// cannot be rebound, and the port is not compared (a tunnel may forward another one).
namespace vl {

struct HostPolicy {
    // The address the endpoint listens on (numeric, IPv6 without brackets); the default is
    // loopback's, where only loopback is named: localhost, 127.0.0.1, [::1].
    std::string listen_address = "127.0.0.1";
    // Host names answered besides (compared without regard to letter case).
    std::vector<std::string> names;
};

// Whether a request with this Host header (nullopt: none, as HTTP/1.0 allows) is answered:
// - listening on loopback: localhost, 127.0.0.1, [::1] and the address listened on;
// - listening on every address (0.0.0.0, ::): any numeric address and localhost;
// - listening on another address: that address;
// and, on all of them, the policy's names; each with or without a port.
bool host_allowed(const HostPolicy& policy, std::optional<std::string_view> host);

// Whether a numeric address is one of loopback's (127.0.0.0/8, ::1, ::ffff:127.0.0.0/104).
bool is_loopback_address(std::string_view address);

}  // namespace vl
