/*
 * Turns JSON text into a tree through the library's SAX events, stopping at the first broken rule.
 * The parser calls Builder for each token; Builder hangs the value in the innermost open container
 * and returns false to stop, after writing the reason into the StoreText. StoreText::parse then
 * makes sure that a refused text leaves no half-built tree behind.
 */
#include "platform/StoreReader.h"

#include <exception>
#include <utility>
#include <vector>

namespace platform {

namespace {

using nlohmann::json;

// Builds the tree as the plain parser does. The library's callback parser
// (which could check the depth as it goes) walks the whole parent again after
// every child record, so many sibling records took time growing with the
// square of their count.
class Builder : public nlohmann::json_sax<json> {
public:
    Builder(StoreText& out, int maxDepth) : _out(out), _maxDepth(static_cast<std::size_t>(maxDepth)) {}

    bool null() override { return place(nullptr); }
    bool boolean(bool v) override { return place(v); }
    bool number_integer(number_integer_t v) override { return place(v); }
    bool number_unsigned(number_unsigned_t v) override { return place(v); }
    bool number_float(number_float_t v, const string_t&) override { return place(v); }
    bool string(string_t& v) override { return place(std::move(v)); }
    bool binary(binary_t& v) override { return place(json::binary(std::move(v))); }

    bool start_object(std::size_t) override { return open(json::value_t::object); }
    bool start_array(std::size_t) override { return open(json::value_t::array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        auto& members = _stack.back()->get_ref<json::object_t&>();
        // emplace leaves an existing entry alone, so a repeated key shows up as not inserted. The
        // null put in for a new key is only a placeholder, which the next value overwrites through
        // _member.
        auto [it, inserted] = members.emplace(k, nullptr);
        if (!inserted) {
            _out.problem = StoreText::Problem::DuplicateKey;
            _out.key = k;
            return false;
        }
        _member = &it->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        _out.problem = StoreText::Problem::Invalid;
        return false;
    }

private:
    template <class V>
    json* put(V&& v) {
        if (_stack.empty()) {
            _out.value = json(std::forward<V>(v));
            return &_out.value;
        }
        json& parent = *_stack.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<json::array_t&>();
            items.emplace_back(std::forward<V>(v));
            return &items.back();
        }
        *_member = json(std::forward<V>(v));
        return _member;
    }
    template <class V>
    bool place(V&& v) {
        put(std::forward<V>(v));
        return true;
    }
    // With maxDepth 2, an object inside the outer object opens at stack size 1 and passes, while a
    // third level finds size 2 and is refused. Plain values are not counted.
    bool open(json::value_t type) {
        // The same count the store always used: the outer record is depth 0.
        if (_stack.size() >= _maxDepth) {
            _out.problem = StoreText::Problem::TooDeep;
            return false;
        }
        _stack.push_back(put(type));
        return true;
    }
    bool close() {
        _stack.pop_back();
        return true;
    }

    StoreText& _out;
    const std::size_t _maxDepth;
    // The open containers, outermost first. The pointers stay valid because an array gets no new
    // element while one of its children is open, and a map does not move its members when it
    // grows.
    std::vector<json*> _stack;
    json* _member = nullptr;
};

}  // namespace

StoreText StoreText::parse(const std::string& text, int maxDepth) {
    StoreText out;
    if (text.empty()) {
        out.problem = Problem::Invalid;
        return out;
    }
    try {
        Builder builder(out, maxDepth);
        // A false result also comes from Builder's own refusals, so Invalid is filled in only when
        // no closer reason was recorded.
        if (!json::sax_parse(text, &builder) && out.problem == Problem::None) out.problem = Problem::Invalid;
    } catch (const std::exception&) {
        out.problem = Problem::Invalid;
    }
    if (out.problem != Problem::None) out.value = json(json::value_t::discarded);
    return out;
}

}  // namespace platform
