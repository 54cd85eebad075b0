// The text service's formatting: each placeholder's printf conversion checked and formatted alone,
// the translated path with its reordered arguments and grammar, and the untranslated path.
#include "framework/lang_format.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/grammar.h"
#include "framework/langlib.h"

namespace {

constexpr int max_placeholders = 10;
constexpr size_t argument_size = 592;
constexpr size_t word_size = 100;
constexpr int8_t no_grammar = -1;
// Texts from 1000 characters on skip the untranslated path's word rules.
constexpr size_t word_rules_limit = 1000;

// Writes into the caller's buffer, never past its end; the text is cut when it does not fit.
struct OUTPUT {
  char* data;
  size_t size;  // including the terminator
  size_t used = 0;

  void put(char c) {
    if (used + 1 < size) data[used++] = c;
  }
  void put(const char* text) {
    while (*text) put(*text++);
  }
  void terminate() { data[used < size ? used : size - 1] = 0; }
};

// Reads a directive's text from `text` (just past its opening brace) up to '}' into `word`, cut to
// the word's size; returns the position after the '}' (or the end).
const char* read_directive(const char* text, char* word) {
  size_t n = 0;
  while (*text && *text != '}') {
    if (n + 1 < word_size) word[n++] = *text;
    ++text;
  }
  word[n] = 0;
  return *text ? text + 1 : text;
}

// ---- One printf conversion of a placeholder, formatted on its own ----

enum class ARGUMENT_KIND { int_value, long_value, long_long, intmax, size, ptrdiff, double_value,
                           long_double, string, pointer };

struct CONVERSION {
  char format[32];
  int stars = 0;  // '*' width and precision, each taking an int first
  ARGUMENT_KIND kind = ARGUMENT_KIND::int_value;
};

// Parses one conversion ("%-5.2f", "%02d", "%s" ...). False for anything printf must not see:
// unknown or wide conversions and %n.
bool parse_conversion(const char* text, size_t length, CONVERSION& c) {
  if (length < 2 || length >= sizeof(c.format) || text[0] != '%') return false;
  std::memcpy(c.format, text, length);
  c.format[length] = 0;
  size_t i = 1;
  while (i < length && std::strchr("-+ #0'", text[i])) ++i;
  auto digits = [&] {
    if (i < length && text[i] == '*') {
      ++c.stars;
      ++i;
      return;
    }
    while (i < length && text[i] >= '0' && text[i] <= '9') ++i;
  };
  digits();
  if (i < length && text[i] == '.') {
    ++i;
    digits();
  }
  int longs = 0;
  char size_modifier = 0;
  while (i < length && std::strchr("hlLjzt", text[i])) {
    if (text[i] == 'l') ++longs;
    else if (text[i] != 'h') size_modifier = text[i];
    ++i;
  }
  if (i + 1 != length) return false;
  char type = text[i];
  if (std::strchr("diouxXc", type)) {
    if (type == 'c' && (longs || size_modifier)) return false;
    c.kind = size_modifier == 'j'   ? ARGUMENT_KIND::intmax
             : size_modifier == 'z' ? ARGUMENT_KIND::size
             : size_modifier == 't' ? ARGUMENT_KIND::ptrdiff
             : size_modifier == 'L' || longs >= 2 ? ARGUMENT_KIND::long_long
             : longs == 1           ? ARGUMENT_KIND::long_value
                                    : ARGUMENT_KIND::int_value;
    return true;
  }
  if (std::strchr("fFeEgGaA", type)) {
    c.kind = size_modifier == 'L' ? ARGUMENT_KIND::long_double : ARGUMENT_KIND::double_value;
    return true;
  }
  if (type == 's' && !longs && !size_modifier) {
    c.kind = ARGUMENT_KIND::string;
    return true;
  }
  if (type == 'p') {
    c.kind = ARGUMENT_KIND::pointer;
    return true;
  }
  return false;
}

// Takes the conversion's '*' values and its argument, and hands them to `use`(stars, value).
template <typename USE>
void take_argument(const CONVERSION& c, va_list& args, USE use) {
  int stars[2] = {0, 0};
  for (int s = 0; s < c.stars; ++s) stars[s] = va_arg(args, int);
  switch (c.kind) {
    case ARGUMENT_KIND::int_value: use(stars, va_arg(args, int)); break;
    case ARGUMENT_KIND::long_value: use(stars, va_arg(args, long)); break;
    case ARGUMENT_KIND::long_long: use(stars, va_arg(args, long long)); break;
    case ARGUMENT_KIND::intmax: use(stars, va_arg(args, intmax_t)); break;
    case ARGUMENT_KIND::size: use(stars, va_arg(args, size_t)); break;
    case ARGUMENT_KIND::ptrdiff: use(stars, va_arg(args, ptrdiff_t)); break;
    case ARGUMENT_KIND::double_value: use(stars, va_arg(args, double)); break;
    case ARGUMENT_KIND::long_double: use(stars, va_arg(args, long double)); break;
    case ARGUMENT_KIND::pointer: use(stars, va_arg(args, void*)); break;
    case ARGUMENT_KIND::string: {
      const char* text = va_arg(args, const char*);
      use(stars, text ? text : "");
      break;
    }
  }
}

// printf of one conversion into `out` (of `size` bytes); the length the whole value needs.
template <typename T>
int format_value(char* out, size_t size, const CONVERSION& c, const int* stars, T value) {
  switch (c.stars) {
    case 0: return std::snprintf(out, size, c.format, value);
    case 1: return std::snprintf(out, size, c.format, stars[0], value);
    default: return std::snprintf(out, size, c.format, stars[0], stars[1], value);
  }
}

// One argument formatted into a buffer of argument_size bytes (cut to fit).
void format_argument(char* out, const CONVERSION& c, va_list& args) {
  take_argument(c, args, [&](const int* stars, auto value) {
    format_value(out, argument_size, c, stars, value);
  });
}

// One argument formatted whole into `text`.
void format_argument(const CONVERSION& c, va_list& args, std::string& text) {
  text.clear();
  take_argument(c, args, [&](const int* stars, auto value) {
    int length = format_value(nullptr, 0, c, stars, value);
    if (length <= 0) return;
    text.resize(static_cast<size_t>(length) + 1);
    format_value(text.data(), text.size(), c, stars, value);
    text.resize(static_cast<size_t>(length));
  });
}

// ---- The translated path ----

struct ARGUMENTS {
  int count = 0;
  char text[max_placeholders][argument_size];
  int8_t before[max_placeholders];
  int8_t after[max_placeholders];
};

// Takes the grammar ints of the template's directives: a directive right after a placeholder's '>'
// belongs to that placeholder (its after byte), any other to the next placeholder (its before
// byte).
void take_grammar_bytes(const char* format_template, ARGUMENTS& a, va_list& args) {
  std::memset(a.before, no_grammar, sizeof(a.before));
  std::memset(a.after, no_grammar, sizeof(a.after));
  int k = 0;
  char previous = 0;
  for (const char* p = format_template; *p; previous = *p++) {
    if (*p == '<') {
      ++k;
    } else if (*p == '{' || *p == '[') {
      auto byte = static_cast<int8_t>(va_arg(args, int) & 0xFF);
      if (previous == '>' && k > 0) {
        if (k - 1 < max_placeholders) a.after[k - 1] = byte;
      } else if (k < max_placeholders) {
        a.before[k] = byte;
      }
    }
  }
}

// Formats each placeholder's argument by its conversion. False when a conversion is one printf
// must not see (nothing has been taken from the arguments then).
bool parse_conversions(const char* list, CONVERSION* conversions, int& count) {
  count = 0;
  while (*list) {
    size_t length = std::strcspn(list, "~");
    if (count == max_placeholders || !parse_conversion(list, length, conversions[count])) {
      return false;
    }
    ++count;
    list += length;
    if (*list == '~') ++list;
  }
  return true;
}

void insert_argument(OUTPUT& out, ARGUMENTS& a, int m, char* before_word, const char* after_word) {
  if (m < 0 || m >= a.count) return;
  if (a.before[m] == no_grammar && a.after[m] == no_grammar) {
    out.put(a.text[m]);
    return;
  }
  GRAMMAR_UNKNOWN_WORDS unknown;
  out.put(apply_grammar_words(a.text[m], before_word, after_word, a.before[m], a.after[m],
                              &unknown));
  if (unknown.before) before_word[0] = 0;
}

// Copies the translation, putting the arguments in at its markers with their grammar applied.
void write_translation(OUTPUT& out, const LANGUAGE_ENTRY& entry, ARGUMENTS& a) {
  char before_word[word_size] = "";
  char after_word[word_size];
  char last = ' ';
  int marker = 0;
  const char* t = entry.text.c_str();
  while (*t) {
    char c = *t;
    if (c == ' ') {
      before_word[0] = 0;
    } else if (c == '{') {
      t = read_directive(t + 1, before_word);
      // The character after the directive is copied as it is, unless it is a marker.
      if (!*t || *t == LANGUAGE_ARGUMENT_MARKER) continue;
    } else if (c == LANGUAGE_ARGUMENT_MARKER) {
      int m = marker < LANGUAGE_ORDER_COUNT ? entry.order[marker] : -1;
      ++marker;
      ++t;
      after_word[0] = 0;
      if (*t == '{') t = read_directive(t + 1, after_word);
      insert_argument(out, a, m, before_word, after_word);
      if (*t == ' ') before_word[0] = 0;
      if (!*t || *t == LANGUAGE_ARGUMENT_MARKER) continue;
    } else if (c == '%' && last == '%') {
      // "%%" in a translation is one percent sign.
      last = ' ';
      ++t;
      continue;
    }
    out.put(*t);
    last = *t++;
  }
}

bool format_translated(OUTPUT& out, const char* format_template, va_list args) {
  const LANGUAGE_ENTRY* entry = lang_find(format_template);
  if (!entry || entry->text.empty()) return false;
  char own[LANGUAGE_TEXT_SIZE];
  if (!lang_template_conversions(format_template, own, sizeof(own)) || entry->conversions != own) {
    return false;
  }
  CONVERSION conversions[max_placeholders];
  ARGUMENTS a;
  if (!parse_conversions(own, conversions, a.count)) return false;
  va_list copy;
  va_copy(copy, args);
  take_grammar_bytes(format_template, a, copy);
  for (int k = 0; k < a.count; ++k) format_argument(a.text[k], conversions[k], copy);
  va_end(copy);
  write_translation(out, *entry, a);
  return true;
}

// ---- The untranslated path ----

// The template reduced to a printf format: placeholders keep only their conversion, empty
// directives go, the other directives stay as text; each directive's grammar int is skipped.
void reduce_template(const char* t, char* format, size_t size, va_list& args) {
  OUTPUT f{format, size};
  bool open = false;
  while (*t) {
    char c = *t;
    if (c == '<') {
      const char* percent = std::strchr(t, '%');
      if (!percent) break;
      f.put('%');
      t = percent + 1;
      open = true;
      continue;
    }
    if (c == ' ' && open) {
      const char* close = std::strchr(t, '>');
      t = close ? close + 1 : t + std::strlen(t);
      open = false;
      continue;
    }
    if (c == '{' || c == '[') {
      (void)va_arg(args, int);
      if (t[1] == '}' || t[1] == ']') {
        t += 2;
        continue;
      }
    }
    f.put(c);
    ++t;
  }
  f.terminate();
}

// A formatted English text, with a mark on each character that came from the template itself
// rather than from an argument: only the template's directives govern words.
struct MARKED_TEXT {
  std::string text;
  std::vector<bool> from_template;

  void clear() {
    text.clear();
    from_template.clear();
  }
  void put(char c, bool template_character) {
    text += c;
    from_template.push_back(template_character);
  }
  bool directive_at(size_t i) const {
    return from_template[i] && (text[i] == '{' || text[i] == '[');
  }
};

// The length of the printf conversion at `p` (a '%'), its letter included; 0 when none ends it.
size_t conversion_length(const char* p) {
  size_t n = 1;
  while (p[n] && std::strchr("-+ #0'123456789.*hlLjzt", p[n])) ++n;
  return p[n] ? n + 1 : 0;
}

// The reduced template formatted into `marked`: its text marked as the template's, each conversion's argument
// formatted on its own. A conversion printf must not see is kept as text and takes no argument.
void format_marked(const char* format, va_list& args, MARKED_TEXT& marked) {
  thread_local std::string argument;  // kept: each argument is formatted in the storage the earlier grew
  marked.clear();
  for (const char* p = format; *p;) {
    if (p[0] == '%' && p[1] == '%') {
      marked.put('%', true);
      p += 2;
      continue;
    }
    CONVERSION c;
    size_t length = *p == '%' ? conversion_length(p) : 0;
    if (length == 0 || !parse_conversion(p, length, c)) {
      marked.put(*p++, true);
      continue;
    }
    format_argument(c, args, argument);
    for (char a : argument) marked.put(a, false);
    p += length;
  }
}

// The word rules on a formatted English text, into `out`: each directive of the template left in it governs
// the word after it or, right after a word, the word before it.
void apply_word_rules(const MARKED_TEXT& marked, std::string& out) {
  const std::string& in = marked.text;
  bool any = false;
  for (size_t i = 0; i < in.size() && !any; ++i) any = marked.directive_at(i);
  if (!any || in.size() >= word_rules_limit) {
    out = in;
    return;
  }
  out.clear();
  char before_word[word_size];
  char after_word[word_size];
  char word[word_size];
  // Reads the directive at `i` (its opening character) into `into`; returns the index after it.
  auto directive = [&](size_t i, char* into) {
    const char* end = read_directive(in.c_str() + i + 1, into);
    return static_cast<size_t>(end - in.c_str());
  };
  for (size_t i = 0; i < in.size();) {
    if (!marked.directive_at(i)) {
      out += in[i++];
      continue;
    }
    bool attached = i > 0 && in[i - 1] != ' ' && in[i - 1] != '\n';
    if (attached) {
      i = directive(i, after_word);
      size_t start = out.find_last_of(" \n");
      start = start == std::string::npos ? 0 : start + 1;
      size_t n = std::min(out.size() - start, word_size - 1);
      std::memcpy(word, out.data() + start, n);
      word[n] = 0;
      out.resize(start);
      out += apply_grammar(word, "", after_word, 100, 100);
      continue;
    }
    i = directive(i, before_word);
    size_t n = 0;
    for (; i < in.size() && in[i] != ' ' && !marked.directive_at(i); ++i) {
      if (n + 1 < word_size) word[n++] = in[i];
    }
    word[n] = 0;
    after_word[0] = 0;
    if (i < in.size() && marked.directive_at(i)) i = directive(i, after_word);
    out += apply_grammar(word, before_word, after_word, 100, 100);
  }
}

void format_untranslated(OUTPUT& out, const char* format_template, va_list args) {
  char format[2 * LANGUAGE_TEXT_SIZE];
  va_list copy;
  va_copy(copy, args);
  reduce_template(format_template, format, sizeof(format), copy);
  // Kept for the thread: a text formatted after another works in the storage the earlier grew.
  thread_local MARKED_TEXT marked;
  thread_local std::string ruled;
  format_marked(format, copy, marked);
  va_end(copy);
  apply_word_rules(marked, ruled);
  out.put(ruled.c_str());
  out.terminate();
}

}  // namespace

char* lang_vformat(char* out, size_t out_size, const char* format_template, va_list args) {
  if (!out || out_size == 0) return out;
  if (!format_template) format_template = "";
  OUTPUT output{out, out_size};
  while (*format_template == ' ') {
    output.put(' ');
    ++format_template;
  }
  char* result = out + output.used;
  int language = current_language();
  bool translated = language != LANGUAGE_NONE && language != LANGUAGE_ENGLISH &&
                    format_translated(output, format_template, args);
  if (translated) {
    output.terminate();
  } else {
    format_untranslated(output, format_template, args);
  }
  return result;
}

char* lang_format(char* out, size_t out_size, const char* format_template, ...) {
  va_list args;
  va_start(args, format_template);
  char* result = lang_vformat(out, out_size, format_template, args);
  va_end(args);
  return result;
}
