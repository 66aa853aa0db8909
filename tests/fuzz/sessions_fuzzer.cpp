// Any sequence of datagrams and script calls into one NetClient.
#include <cstdlib>

#include "client/method_table.h"
#include "session.h"
#include "support/fake_network.h"

namespace brisvane {
namespace {

/// Mostly small, because a large map takes long to build and shows nothing more.
constexpr f32 SECTOR_SIDES[] = {60, 60, 100.5f, 7, 0.02f, 0, -1, 1e9f, F32_INFINITY, NAN};

// Reads one argument by its type. When the input runs out it yields zero or something empty, so a
// cut session still makes its call. The name matters only for texts and f32 values.
template <class T>
auto argument(Reader& in, std::string_view name) {
    if constexpr (std::is_same_v<T, Text>) {
        // A server address takes no bytes from the input: it is the fake network's own, which the
        // client can reach.
        return name == "server" ? fake_network::SERVER : in.next<std::string>().value_or("");
    } else if constexpr (requires { typename T::element_type; }) {
        using List = std::vector<typename T::value_type>;
        // Spans are recognised by their element_type. What is returned is a vector, which owns the
        // elements that the span will view.
        return in.next<List>().value_or(List());
    } else if constexpr (std::is_same_v<T, f32>) {
        return name == "sector_m" ? SECTOR_SIDES[in.next<u8>().value_or(0) % std::size(SECTOR_SIDES)]
                                  : in.next<f32>().value_or(0);
    } else {
        return in.next<T>().value_or(0);
    }
}

// Reads all of an answer, as the engine binding would.

void use(const auto&) {}

void use(Text text) { lossy_utf8(text); }

void use(const Texts& texts) {
    for (const Text text : texts) use(text);
}

void use(const TerrainGrid& grid) {
    Floats out(grid.size());
    grid.write_to(out);
}

void use(const TerrainMesh& mesh) {
    const size_t count = mesh.vertex_count();
    // Larger meshes are left out before any buffer is allocated.
    if (count > 20'000) return;
    std::vector<Vec3> vertices(count), normals(count);
    std::vector<TerrainMesh::Tangent> tangents(count);
    std::vector<Vec2> uvs(count);
    Ints indices(mesh.index_count());
    mesh.write_to({vertices, normals, tangents, uvs, indices});
}

// There must be at least as many names as parameters, since the two are walked side by side.
template <class Result, class... Parameters>
void call(std::function<Result(Parameters...)> method, Reader& in, std::span<const char* const> names) {
    [[maybe_unused]] auto name = names.begin();
    // Braces guarantee evaluation from left to right, so bytes and names are taken in parameter
    // order. The tuple also owns the strings and vectors that the method's views point into during
    // the call.
    const std::tuple arguments{argument<Parameters>(in, *name++)...};
    if constexpr (std::is_void_v<Result>) {
        std::apply(method, arguments);
    } else {
        use(std::apply(method, arguments));
    }
}

// Spells out the signature as a std::function, from which call() can deduce the parameter types.
// Const methods have a different pointer type and need the overload below.
template <class Result, class... Parameters>
std::function<Result(Parameters...)> bound(NetClient& client, Result (NetClient::*method)(Parameters...)) {
    return std::bind_front(method, &client);
}

template <class Result, class... Parameters>
std::function<Result(Parameters...)> bound(NetClient& client, Result (NetClient::*method)(Parameters...) const) {
    return std::bind_front(method, &client);
}

// A method's number is its position in the order in which add_all_methods adds it.
// write_sessions.cpp counts the same way, so a reordered table changes what stored sessions mean.
struct Methods {
    Methods() { add_all_methods(*this); }

    template <auto Function, class... Names>
    void add(std::string_view name, Names... parameter_names) {
        const std::vector<const char*> names{parameter_names...};
        // A thread would outlive its session. The tests under ThreadSanitizer cover these two.
        const bool starts_a_thread = name == "start_loading_heartbeat" || name == "report_send";
        all.push_back([=](NetClient& client, Reader& in) {
            // A method that starts a thread keeps its slot but does nothing, so the numbers after
            // it stay the same.
            if (!starts_a_thread) call(bound(client, Function), in, names);
        });
        const bool answers =
            !std::is_void_v<typename decltype(bound(std::declval<NetClient&>(), Function))::result_type>;
        // Methods with an answer and few parameters are called again at the end of each session.
        if (answers && names.size() <= 2 && name != "connect_to") getters.push_back(all.back());
    }

    std::vector<std::function<void(NetClient&, Reader&)>> all;
    std::vector<std::function<void(NetClient&, Reader&)>> getters;
};

const Methods METHODS;

void play(ByteView steps) {
    Instant now;
    // The clock is the local variable above, which only WAIT steps move, so a session does not
    // depend on real time.
    NetClient client([&now] { return now; });
    client.set_map(1, 60, 7);
    client.connect_to(fake_network::SERVER, "Ann");

    Reader in(steps);
    for (u8 step = 0; in.read(step);) {
        if (step == session::DATAGRAM) {
            const size_t length = in.next<u16>().value_or(0);
            // The length is cut to what is left, so take() has enough bytes: a claimed 300 with 10
            // remaining delivers 10.
            fake_network::arrive(*in.take(std::min(length, in.remaining())));
        } else if (step == session::WAIT) {
            now += std::chrono::milliseconds(in.next<u16>().value_or(0));
        } else {
            try {
                // The remainder maps each byte other than the two reserved ones to some method.
                METHODS.all[step % METHODS.all.size()](client, in);
            } catch (const FatalError&) {
                // A refused map, which the binding turns into a failed call.
            }
        }
    }

    client.poll();
    // The input is used up by now, so these calls get zeros and empty values.
    for (const auto& getter : METHODS.getters) getter(client, in);
    // The one answer that is judged here. Otherwise a run fails by crashing or by an exception
    // that nothing catches.
    if (std::isnan(client.prediction_error())) std::abort();
}

}  // namespace
}  // namespace brisvane

extern "C" int LLVMFuzzerTestOneInput(const brisvane::u8* data, size_t size) {
    brisvane::play({data, size});
    return 0;
}
