#include "pictures/Template.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace sonavo::tools {
namespace {

constexpr int deepestInclusion = 32;

/// Plain text (no keyword) or an instruction. `if` and `for` hold what stands before their `end`.
struct NodeRec {
    std::string Keyword;
    std::string_view Text;
    std::vector<NodeRec> Body = {};
    std::vector<NodeRec> Otherwise = {};
};

/// Reads up to the end of the text or past the next `else` or `end` of this level, whose keyword it returns.
std::string ParseNodes(std::string_view& text, std::vector<NodeRec>& nodes) {
    while (true) {
        const size_t open = text.find("<?");
        nodes.push_back({"", text.substr(0, open)});
        if (open == text.npos) return "";
        const size_t close = text.find("?>", open + 2);
        if (close == text.npos) throw std::runtime_error("'?>' is missing");
        std::string_view instruction = text.substr(open + 2, close - open - 2);
        text.remove_prefix(close + 2);

        NodeRec node{TakeWord(instruction), instruction};
        if (node.Keyword == "else" || node.Keyword == "end") return node.Keyword;
        if (node.Keyword == "if" || node.Keyword == "for") {
            std::string closer = ParseNodes(text, node.Body);
            if (closer == "else" && node.Keyword == "if") closer = ParseNodes(text, node.Otherwise);
            if (closer != "end") throw std::runtime_error("'" + node.Keyword + "' lacks its 'end'");
        }
        nodes.push_back(std::move(node));
    }
}

void Assign(std::string_view settings, Variables& variables) {
    for (const auto& [name, text] : ParseSettings(settings)) variables[name] = ParseValue(Substitute(text, variables));
}

void AssignMissing(std::string_view settings, Variables& variables) {
    for (const auto& [name, text] : ParseSettings(settings)) {
        if (!variables.contains(name)) variables[name] = ParseValue(Substitute(text, variables));
    }
}

class Expander {
public:
    explicit Expander(const SourceReader& reader) : read(reader) {}

    std::string Source(const std::string& name, Variables& variables) {
        const std::string source = read(name);
        try {
            if (++depth > deepestInclusion) throw std::runtime_error("a source includes itself");
            std::string_view text = source;
            std::vector<NodeRec> nodes;
            if (!ParseNodes(text, nodes).empty()) throw std::runtime_error("a stray 'else' or 'end'");
            std::string svg = Nodes(nodes, variables);
            --depth;
            return svg;
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    }

private:
    std::string Nodes(const std::vector<NodeRec>& nodes, Variables& variables) {
        std::string svg;
        for (const NodeRec& node : nodes) {
            std::string_view text = node.Text;
            if (node.Keyword.empty()) {
                svg += Substitute(text, variables);
            } else if (node.Keyword == "let") {
                Assign(text, variables);
            } else if (node.Keyword == "default") {
                AssignMissing(text, variables);
            } else if (node.Keyword == "if") {
                svg += Nodes(ToNumber(Evaluate(text, variables)) != 0 ? node.Body : node.Otherwise, variables);
            } else if (node.Keyword == "for") {
                svg += Loop(node, variables);
            } else if (node.Keyword == "include") {
                const std::string name = Substitute(TakeWord(text), variables);
                Variables own = variables;
                Assign(text, own);
                svg += Source(name, own);
            } else if (node.Keyword == "import") {
                Source(TakeWord(text), variables);
            } else {
                throw std::runtime_error("unknown instruction " + node.Keyword);
            }
        }
        return svg;
    }

    std::string Loop(const NodeRec& node, Variables& variables) {
        const std::vector<SettingRec> settings = ParseSettings(node.Text);
        if (settings.size() != 1) throw std::runtime_error("'for' takes one name=values");
        std::string svg;
        for (const Value& value : ListValues(settings[0].Text, variables)) {
            variables[settings[0].Name] = value;
            svg += Nodes(node.Body, variables);
        }
        return svg;
    }

    const SourceReader& read;
    int depth = 0;
};

}  // namespace

std::string ExpandSource(const std::string& name, Variables variables, const SourceReader& read) {
    return Expander(read).Source(name, variables);
}

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error("'}' is missing");
        result += text.substr(0, open);
        result += ToText(Evaluate(text.substr(open + 1, close - open - 1), variables));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string TakeWord(std::string_view& text) {
    std::string word;
    bool quoted = false;
    bool braced = false;
    for (; !text.empty(); text.remove_prefix(1)) {
        const char c = text.front();
        if (c == '{' || c == '}') braced = c == '{';
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted || braced || !std::isspace(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            break;
        }
    }
    return word;
}

std::vector<SettingRec> ParseSettings(std::string_view text) {
    std::vector<SettingRec> settings;
    for (std::string word = TakeWord(text); !word.empty(); word = TakeWord(text)) {
        const size_t equals = word.find('=');
        if (equals == word.npos) throw std::runtime_error("'" + word + "' is not name=value");
        settings.push_back({word.substr(0, equals), word.substr(equals + 1)});
    }
    return settings;
}

std::vector<Value> ListValues(std::string_view list, const Variables& variables) {
    const std::string text = Substitute(list, variables);
    std::vector<Value> values;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('|', start), text.size());
        const std::string item = text.substr(start, end - start);
        start = end + 1;
        if (const size_t dots = item.find(".."); dots != item.npos) {
            const double last = ToNumber(ParseValue(item.substr(dots + 2)));
            for (double n = ToNumber(ParseValue(item.substr(0, dots))); n <= last; ++n) values.emplace_back(n);
        } else {
            values.push_back(ParseValue(item));
        }
    }
    return values;
}

}  // namespace sonavo::tools
