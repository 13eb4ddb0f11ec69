#include "pictures/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <stdexcept>
#include <vector>

namespace sonavo::tools {
namespace {

using Arguments = std::span<const double>;

constexpr double radiansPerDegree = std::numbers::pi / 180;

/// Eases through the pairs (position, value) that follow the first argument, and holds the ends.
double Ease(Arguments arguments) {
    if (arguments.size() % 2 == 0) throw std::runtime_error("ease needs pairs of position and value");
    const double x = arguments[0];
    if (x <= arguments[1]) return arguments[2];
    for (size_t next = 3; next < arguments.size(); next += 2) {
        if (x >= arguments[next]) continue;
        const double share = (x - arguments[next - 2]) / (arguments[next] - arguments[next - 2]);
        return std::lerp(arguments[next - 1], arguments[next + 1], share * share * (3 - 2 * share));
    }
    return arguments.back();
}

/// From -1 to 1, and the same in every build.
double Noise(Arguments arguments) {
    auto bits = static_cast<uint32_t>(std::llround(arguments[0])) * 0x9E3779B9u + 1;
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35u;
    return (bits ^ (bits >> 16)) / 2147483648.0 - 1;
}

struct FunctionRec {
    std::string_view Name;
    size_t LeastArguments;
    double (*Apply)(Arguments);
};

constexpr FunctionRec functions[] = {
    {"abs", 1, [](Arguments a) { return std::abs(a[0]); }},
    {"cos", 1, [](Arguments a) { return std::cos(a[0] * radiansPerDegree); }},
    {"ease", 3, Ease},
    {"exp", 1, [](Arguments a) { return std::exp(a[0]); }},
    {"floor", 1, [](Arguments a) { return std::floor(a[0]); }},
    {"max", 2, [](Arguments a) { return std::ranges::max(a); }},
    {"min", 2, [](Arguments a) { return std::ranges::min(a); }},
    {"mix", 3, [](Arguments a) { return std::lerp(a[0], a[1], a[2]); }},
    {"noise", 1, Noise},
    {"sin", 1, [](Arguments a) { return std::sin(a[0] * radiansPerDegree); }},
    {"sqrt", 1, [](Arguments a) { return std::sqrt(a[0]); }},
};

Value Truth(bool holds) { return holds ? 1.0 : 0.0; }

/// Recursive descent, from the weakest operator to the strongest, evaluating as it reads.
class Parser {
public:
    Parser(std::string_view expression, const Variables& known) : rest(expression), variables(known) {}

    Value Whole() {
        Value value = Choice();
        SkipBlanks();
        if (!rest.empty()) throw std::runtime_error("unexpected '" + std::string(rest) + "'");
        return value;
    }

private:
    Value Choice() {
        Value condition = Either();
        if (!Take("?")) return condition;
        Value yes = Choice();
        Expect(":");
        Value no = Choice();
        return ToNumber(condition) != 0 ? yes : no;
    }

    Value Either() {
        Value left = Both();
        while (Take("or ")) left = Truth(ToNumber(Both()) != 0 || ToNumber(left) != 0);
        return left;
    }

    Value Both() {
        Value left = Comparison();
        while (Take("and ")) left = Truth(ToNumber(Comparison()) != 0 && ToNumber(left) != 0);
        return left;
    }

    Value Comparison() {
        Value left = Sum();
        if (Take("==")) return Truth(left == Sum());
        if (Take("!=")) return Truth(left != Sum());
        if (Take("<=")) return Truth(ToNumber(left) <= ToNumber(Sum()));
        if (Take(">=")) return Truth(ToNumber(left) >= ToNumber(Sum()));
        if (Take("<")) return Truth(ToNumber(left) < ToNumber(Sum()));
        if (Take(">")) return Truth(ToNumber(left) > ToNumber(Sum()));
        return left;
    }

    Value Sum() {
        Value left = Product();
        while (const char sign = TakeOneOf("+-")) {
            const double right = ToNumber(Product());
            left = ToNumber(left) + (sign == '+' ? right : -right);
        }
        return left;
    }

    Value Product() {
        Value left = Operand();
        while (const char sign = TakeOneOf("*/%")) {
            const double a = ToNumber(left);
            const double b = ToNumber(Operand());
            left = sign == '*' ? a * b : sign == '/' ? a / b : a - b * std::floor(a / b);
        }
        return left;
    }

    Value Operand() {
        if (Take("-")) return -ToNumber(Operand());
        if (Take("(")) {
            Value inner = Choice();
            Expect(")");
            return inner;
        }
        if (Take("'")) {
            std::string text(TakeWhile([](unsigned char c) { return c != '\''; }));
            Expect("'");
            return text;
        }
        const std::string_view word = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '.'; });
        if (word.empty()) throw std::runtime_error("a value is missing");
        if (!std::isalpha(static_cast<unsigned char>(word[0]))) return ToNumber(ParseValue(word));
        if (Take("(")) return Call(word);
        const auto variable = variables.find(word);
        if (variable == variables.end()) throw std::runtime_error("unknown name " + std::string(word));
        return variable->second;
    }

    Value Call(std::string_view name) {
        std::vector<double> arguments;
        do {
            arguments.push_back(ToNumber(Choice()));
        } while (Take(","));
        Expect(")");
        for (const FunctionRec& function : functions) {
            if (function.Name == name && arguments.size() >= function.LeastArguments) return function.Apply(arguments);
        }
        throw std::runtime_error("no function " + std::string(name) + " takes these arguments");
    }

    std::string_view TakeWhile(bool (*belongs)(unsigned char)) {
        const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipBlanks() {
        TakeWhile([](unsigned char c) { return std::isspace(c) != 0; });
    }

    bool Take(std::string_view token) {
        SkipBlanks();
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    char TakeOneOf(std::string_view signs) {
        for (const char sign : signs) {
            if (Take({&sign, 1})) return sign;
        }
        return 0;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) throw std::runtime_error("'" + std::string(token) + "' is missing");
    }

    std::string_view rest;
    const Variables& variables;
};

}  // namespace

Value Evaluate(std::string_view expression, const Variables& variables) {
    try {
        return Parser(expression, variables).Whole();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("{" + std::string(expression) + "}: " + error.what());
    }
}

Value ParseValue(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return number;
    return std::string(text);
}

double ToNumber(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) throw std::runtime_error("'" + *text + "' is no number");
    return std::get<double>(value);
}

std::string ToText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double number = std::get<double>(value);
    if (!std::isfinite(number)) throw std::runtime_error("the result is no finite number");
    char digits[32];
    // Adding 0 turns a negative zero into a plain one.
    return {digits, std::to_chars(digits, std::end(digits), number + 0.0, std::chars_format::general, 9).ptr};
}

}  // namespace sonavo::tools
