// LineReader over an arbitrary byte stream cut into arbitrary receives. The input describes the
// pieces: each is a receive of 1 to 8192 bytes taken from the input, or a run of up to 2.5 MiB
// of one byte (to reach the line limit). The pieces travel as packets of a local
// SOCK_SEQPACKET socket pair, so every receive of the reader returns exactly one piece. What
// the reader returns must not depend on the cuts: it is compared with the stream split at its
// line feeds.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "base/file_descriptor.h"
#include "pool/line_reader.h"

namespace vl {
namespace {

// Enough to cross the line limit once; runs that long are rare, since they cost milliseconds.
constexpr std::size_t MAX_STREAM_BYTES = MAX_LINE_BYTES + MAX_LINE_BYTES / 4;
constexpr std::size_t RUN_STEP = 64 * 1024;
constexpr std::uint16_t LONG_RUN = 0xFFFF;

// UTF-8 by decoding each character and checking the code point, independently of the reader's
// own validator: no overlong form, no surrogate, nothing above U+10FFFF.
bool reference_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < SMALLEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

struct Outcome {
    ReadStatus status;
    std::string line;
    bool operator==(const Outcome&) const = default;
};

// The stream split at its line feeds: each piece is a line, or a failure when it is longer
// than the limit or not UTF-8; then the end of the stream, for good.
std::vector<Outcome> expected_outcomes(std::string_view stream) {
    std::vector<Outcome> outcomes;
    while (!stream.empty()) {
        const std::size_t lf = stream.find('\n');
        const std::size_t length = lf == std::string_view::npos ? stream.size() : lf + 1;
        const std::string_view piece = stream.substr(0, length);
        if (piece.size() > MAX_LINE_BYTES || !reference_utf8(piece)) {
            outcomes.push_back({ReadStatus::failure, {}});
        } else {
            outcomes.push_back({ReadStatus::line, std::string(piece)});
        }
        stream.remove_prefix(length);
    }
    outcomes.push_back({ReadStatus::end_of_stream, {}});
    outcomes.push_back({ReadStatus::end_of_stream, {}});
    return outcomes;
}

std::vector<std::string> pieces_from(FuzzedDataProvider& input) {
    std::vector<std::string> pieces;
    std::size_t total = 0;
    while (input.remaining_bytes() > 0 && total < MAX_STREAM_BYTES) {
        const auto kind = input.ConsumeIntegral<std::uint16_t>();
        if (kind == LONG_RUN) {
            // A long run of one byte, in receives of the whole buffer.
            const std::size_t steps = input.ConsumeIntegralInRange<std::size_t>(1, 20);
            const char byte = input.ConsumeIntegral<char>();
            for (std::size_t i = 0; i < steps * RUN_STEP / LINE_READER_BUFFER_SIZE; ++i) {
                pieces.emplace_back(LINE_READER_BUFFER_SIZE, byte);
            }
            total += steps * RUN_STEP;
            continue;
        }
        const std::size_t size =
            input.ConsumeIntegralInRange<std::size_t>(1, LINE_READER_BUFFER_SIZE);
        std::string piece = input.ConsumeBytesAsString(size);
        if (piece.empty()) break;  // an empty packet would read as the end of the stream
        total += piece.size();
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace
}  // namespace vl

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vl;
    FuzzedDataProvider input(data, size);
    const std::vector<std::string> pieces = pieces_from(input);
    std::string stream;
    for (const std::string& piece : pieces) stream += piece;

    int sockets[2];
    FUZZ_CHECK(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) == 0);
    FileDescriptor pool_side(sockets[1]);
    std::thread pool([&pieces, &pool_side] {
        for (const std::string& piece : pieces) {
            FUZZ_CHECK(::send(pool_side.get(), piece.data(), piece.size(), MSG_NOSIGNAL) ==
                       static_cast<ssize_t>(piece.size()));
        }
        ::shutdown(pool_side.get(), SHUT_WR);
    });

    LineReader reader{FileDescriptor(sockets[0])};
    const std::vector<Outcome> expected = expected_outcomes(stream);
    for (const Outcome& want : expected) {
        ReadResult got = reader.read_line();
        FUZZ_CHECK(got.status == want.status);
        FUZZ_CHECK(got.line == want.line);
    }
    pool.join();
    return 0;
}
