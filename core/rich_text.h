#pragma once
// The text-with-attributes model behind both rich-text controls: CP1252
// bytes, one attribute record per byte, line breaks stored as CR LF (two
// positions). Positions are 0-based; the selection is a start and a length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvella {

struct TextColor {
  bool window_text = true;  // the automatic window-text colour
  std::uint32_t rgb = 0;    // 0xRRGGBB when !window_text
  static TextColor WindowText() { return {}; }
  static TextColor Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {false, (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b};
  }
  friend bool operator==(const TextColor&, const TextColor&) = default;
};

enum FontStyle : std::uint8_t {
  kBold = 1,
  kItalic = 2,
  kUnderline = 4,
  kStrikeOut = 8,
};

struct CharAttributes {
  TextColor color;
  std::uint8_t style = 0;  // FontStyle bits
  std::string typeface = "Tahoma";
  int charset = 1;         // DEFAULT_CHARSET
  int pitch = 0;           // default pitch
  int size = 13;           // pixel height
  friend bool operator==(const CharAttributes&, const CharAttributes&) = default;
};

class RichText {
 public:
  explicit RichText(CharAttributes defaults = {});

  const CharAttributes& defaults() const { return defaults_; }

  // Lines.Clear / Lines.Add.
  void Clear();
  void AddLine(std::string_view line);

  // Lines.Text: the text's lines, each followed by CR LF, the last included;
  // empty for an empty text.
  std::string LinesText() const;
  // Lines.Text (write): replaces everything, in the default attributes. The
  // text is split into lines at CR LF, CR or LF; a final line break does not
  // start another line.
  void SetLinesText(std::string_view text);

  // Text: the whole text, line breaks as CR LF, nothing added at the end.
  const std::string& Text() const { return text_; }
  std::size_t Length() const { return text_.size(); }
  // The reference stays valid until the attributes next change.
  const CharAttributes& AttributesAt(std::size_t pos) const { return palette_[attrs_[pos]]; }
  std::vector<CharAttributes> Attributes() const;

  // The selection. SelStart sets an empty range at the position (clamped to
  // the text's end); SelLength keeps the start and extends over that many
  // characters (clamped to the end).
  void SetSelStart(std::size_t start);
  void SetSelLength(std::size_t length);
  std::size_t SelStart() const { return sel_start_; }
  std::size_t SelLength() const { return sel_length_; }
  void SelectAll();

  std::string SelText() const;
  // Replaces the selection; inserted characters take the attributes of the
  // character before the selection (the defaults at position 0). Afterwards
  // the selection is empty, after the inserted text.
  void SetSelText(std::string_view text);

  // SelAttributes: the attributes of the selection's first character (of the
  // character before an empty selection); writing sets every selected one.
  CharAttributes SelAttributes() const;
  void SetSelColor(TextColor color);
  void SetSelStyle(std::uint8_t style);
  // Assign another control's SelAttributes: colour, style, typeface, charset
  // and pitch; the size is not copied.
  void AssignSelAttributes(const CharAttributes& from);

  // Deletes, in one pass, every character whose flag is set (one flag per
  // position); the others keep their attributes. The same as deleting them
  // one SelText at a time, which would be quadratic. The selection becomes
  // empty at 0.
  void EraseFlagged(const std::vector<bool>& flagged);

  // Lines.LoadFromFile: reads the whole file and sets it as the text in the
  // default attributes. A file that cannot be opened throws
  // ReportedError("Cannot open file " + path) and leaves the text unchanged;
  // content over kMaxLoadBytes (4 MiB, far above any real answer; the
  // view must stay responsive) throws ReportedError("Failed to Load Stream").
  void LoadFromFile(const std::string& path);
  static constexpr std::size_t kMaxLoadBytes = 4u << 20;

 private:
  CharAttributes defaults_;
  std::string text_;
  // Each character holds an index into a palette of the distinct attribute
  // records: an answer has a handful of them but may run to megabytes.
  using AttrId = std::uint32_t;
  AttrId Intern(const CharAttributes& attributes);
  template <class Change>
  void ChangeSelAttributes(Change change);

  std::vector<CharAttributes> palette_;
  std::vector<AttrId> attrs_;
  std::size_t sel_start_ = 0;
  std::size_t sel_length_ = 0;
};

}  // namespace quorvella
