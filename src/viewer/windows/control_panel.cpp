/*
 * Shows an image's display properties as sliders, values and buttons, and changes them on a click.
 * A click goes through OnButton to a handler that sets properties of the image; the widgets take
 * their state back from the image in Refresh, which OnImageChanged calls. The buttons come from
 * constant tables, of which CreateButtons picks the rows that suit the image. Each shown button
 * keeps a pointer to its row, both for its state and for its click.
 */
#include "viewer/windows/control_panel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <array>

#include "viewer/controls/color_button.h"
#include "viewer/windows/settings_window.h"

namespace odentra {

struct PanelButton {
    const char* name;
    // CreateButton appends a suffix to this name, so a filter's picture for a panoramic image is,
    // for example, IDB_BONEPANO.
    const char* picture;
    CColorButton::Kind kind = CColorButton::Kind::Radio;
    /// The button is pushed while this property has this value.
    std::optional<PropertyId> property;
    // The default suits properties that are switched on. The two colour buttons share one property
    // and differ only in this value.
    int32_t value = kOn;
};

namespace {

using Kind = CColorButton::Kind;

constexpr std::array kDisplayButtons{
    PanelButton{"Reset", "IDB_RESET", Kind::Push},
    PanelButton{"Negative", "IDB_NEGATIVE", Kind::CheckBox, PropertyId::Negative},
    PanelButton{"Spectrum colours", "IDB_BWCOLOR1", Kind::Radio, PropertyId::ColourMap, 1},
    PanelButton{"Heat colours", "IDB_BWCOLOR2", Kind::Radio, PropertyId::ColourMap, 2},
};

constexpr std::array kContrastButtons{
    PanelButton{"Linear contrast", "IDB_LINEARCONTRAST", Kind::Radio, PropertyId::ProcessingMode0},
    PanelButton{"Best contrast", "IDB_BESTCONTRAST", Kind::Radio, PropertyId::ProcessingMode1},
    PanelButton{"High contrast", "IDB_HIGHCONTRAST", Kind::Radio, PropertyId::ProcessingMode2},
};

// Bone sets the same property as Best contrast in the table above, under another name and picture.
constexpr std::array kCephFilterButtons{
    kContrastButtons[0],
    PanelButton{"Bone", "IDB_BONE", Kind::Radio, PropertyId::ProcessingMode1},
    PanelButton{"Edges", "IDB_EDGES", Kind::Radio, PropertyId::CephBoneFilter},
    PanelButton{"Strong edges", "IDB_EDGES_K", Kind::Radio, PropertyId::CephEdgesFilter},
};

constexpr QPoint kHomePosition{200, 200};
constexpr int kWidePanel = 152;
constexpr int kNarrowPanel = 138;
constexpr int kSettingsWidth = 98;
constexpr int kHeightPerSlider = 16;
constexpr int kDisplayRowHeight = 40;
constexpr int kButtonSide = 38;
constexpr int kResetButtonWidth = 21;
constexpr int kValueFontPixels = 11;
constexpr int kValueDigits = 3;

constexpr int32_t kPanoramicGamma = 48;
constexpr int32_t kGreyMap = 0;
constexpr int32_t kMapWithoutButton = 3;

// Puts each line of its text level with a slider, whatever the font's line spacing.
class ValueText : public QLabel {
public:
    explicit ValueText(QWidget* parent) : QLabel{parent} {
        QFont small = font();
        small.setPixelSize(kValueFontPixels);
        small.setWeight(QFont::Medium);
        setFont(small);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter{this};
        const QStringList lines = text().split('\n');
        for (int i = 0; i < std::ssize(kSliderRows); ++i) {
            // The rows' tops are in the panel's coordinates, so this widget's own offset is taken
            // off. The first row, at whose top the widget is placed, is drawn at 0.
            const QRect row{0, kSliderRows[i].top - y(), width(), kSliderHeight};
            // value() gives an empty string past the last line, so fewer lines than rows do no
            // harm.
            painter.drawText(row, Qt::AlignCenter, lines.value(i));
        }
    }
};

}  // namespace

// The window has a title but no close button. Members are initialised in the order of their
// declaration, so image_ exists before the settings window receives it.
COPTAVHistoCtrlWnd::COPTAVHistoCtrlWnd(QWidget* owner)
    : QWidget{owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint},
      settings_{new COPTAVHistoSettingsWnd{image_, this}},
      valueText_{new ValueText{this}} {
    setWindowTitle("Control panel");
    setWindowIcon(LoadWindowIcon("control_panel"));
    // Showing the panel leaves the keyboard focus in the window where the user is working.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

bool COPTAVHistoCtrlWnd::AttachImage(CMOXWrapperImage* image) {
    image_.Reset(image && image->IsIn(kXRayFamily) ? image->AddRef() : nullptr);
    // Two images can need the same panel size but different filters. Refresh then sees no change
    // of size, and only the empty list makes it create new buttons.
    DeleteButtons();
    if (!image_) return false;
    Refresh();
    move(kHomePosition);
    return true;
}

void COPTAVHistoCtrlWnd::OnImageChanged(CMOXWrapperImage& /*image*/, int /*hint*/) { Refresh(); }

void COPTAVHistoCtrlWnd::Refresh() {
    if (!image_) return;
    const int panelWidth = image_->IsCephFilterable() ? kWidePanel : kNarrowPanel;
    const int sliderHeight = RefreshSliders(panelWidth);
    // Zero also tells CreateButtons that there is no filter row.
    const int filterRowHeight = image_->IsAvailable(PropertyId::ProcessingMode0) ? kButtonSide : 0;
    const QSize wanted{panelWidth, sliderHeight + filterRowHeight + kDisplayRowHeight};
    // setFixedSize sets the maximum size too, so this compares with the size for which the buttons
    // were made. Three sliders and a filter row, for example, need 48 + 38 + 40 = 126 pixels of
    // height. An ordinary change of a value keeps the buttons and only updates their state.
    if (buttons_.empty() || wanted != maximumSize()) {
        setFixedSize(wanted);
        CreateButtons(sliderHeight, filterRowHeight);
    }
    if (image_->GetNumber(PropertyId::ColourMap) == kMapWithoutButton) {
        image_->Set(PropertyId::ColourMap, kGreyMap);
    }
    // Comes last, so that new buttons get their state as well and the colour buttons show the map
    // that was just corrected.
    RefreshButtons();
}

int COPTAVHistoCtrlWnd::RefreshSliders(int panelWidth) {
    QString values;
    int sliderHeight = 0;
    for (size_t i = 0; i < kSliderRows.size(); ++i) {
        const SliderRow& row = kSliderRows[i];
        const auto value = image_->GetNumber(row.property);
        if (!value) continue;
        values += QString{"%1%2\n"}.arg(row.name[0]).arg(*value, kValueDigits);
        sliderHeight += kHeightPerSlider;
        settings_->ShowPosition(i, *value);
    }
    settings_->setGeometry(0, 0, kSettingsWidth, sliderHeight);
    settings_->setVisible(sliderHeight > 0);
    valueText_->setGeometry(kSettingsWidth, kSliderRows[0].top, panelWidth - kSettingsWidth,
                            sliderHeight);
    valueText_->setText(values);
    valueText_->setVisible(sliderHeight > 0);
    return sliderHeight;
}

void COPTAVHistoCtrlWnd::RefreshButtons() {
    for (const auto& [row, widget] : buttons_) {
        // A property without a value equals no number, so its button is not pushed. Reset has no
        // property and is left out.
        if (row->property) widget->SetPushedState(image_->GetNumber(*row->property) == row->value);
    }
}

void COPTAVHistoCtrlWnd::CreateButtons(int top, int filterRowOffset) {
    DeleteButtons();
    int left = 0;
    for (const PanelButton& row : kDisplayButtons) {
        // With the gap of one pixel the buttons start at 0, 22, 61 and 100, and the last ends at
        // 138, the width of the narrow panel.
        const int buttonWidth = row.kind == Kind::Push ? kResetButtonWidth : kButtonSide;
        CreateButton(row, {left, top, buttonWidth, kButtonSide}, {});
        left += buttonWidth + 1;
    }
    if (filterRowOffset == 0) return;

    std::span<const PanelButton> candidates = kContrastButtons;
    if (image_->IsCephFilterable()) candidates = kCephFilterButtons;
    std::vector<const PanelButton*> filters;
    for (const PanelButton& row : candidates) {
        if (row.property && image_->IsAvailable(*row.property)) filters.push_back(&row);
    }
    // Centres the row in the width that Refresh has set just before: three filters in 138 pixels
    // start at 12, and four in 152 start at 0, which is why the wider panel exists.
    left = (width() - static_cast<int>(filters.size()) * kButtonSide) / 2;
    for (const PanelButton* row : filters) {
        CreateButton(*row, {left, top + filterRowOffset, kButtonSide, kButtonSide},
                     image_->IsIn(ImageType::Panoramic) ? "PANO" : "");
        left += kButtonSide;
    }
}

void COPTAVHistoCtrlWnd::CreateButton(const PanelButton& row, const QRect& place,
                                      const QString& pictureSuffix) {
    auto* button = new CColorButton{row.kind, this};
    button->setAccessibleName(row.name);
    button->setGeometry(place);
    button->LoadBitmaps(row.picture + pictureSuffix, {});
    // The handler keeps a reference to the row long after this call, so the row has to come from
    // the constant tables and not from a temporary.
    connect(button, &CColorButton::clicked, this, [this, &row] { OnButton(row); });
    // Qt keeps a child hidden that is added to a parent already on screen, until it is shown
    // explicitly.
    button->show();
    buttons_.push_back({&row, button});
}

void COPTAVHistoCtrlWnd::DeleteButtons() {
    // One of them may be the button whose click is being handled.
    for (const ShownButton& button : buttons_) {
        button.widget->hide();
        button.widget->deleteLater();
    }
    // Forgets the widgets at once, so that RefreshButtons does not touch one that waits for its
    // deletion.
    buttons_.clear();
}

void COPTAVHistoCtrlWnd::OnButton(const PanelButton& row) {
    // The row without a property is Reset. Negative and the colour map can be switched off by a
    // second click, and the remaining properties in the tables are filters.
    if (!row.property) {
        OnReset();
    } else if (row.property == PropertyId::Negative) {
        OnNegative();
    } else if (row.property == PropertyId::ColourMap) {
        OnColorMap(row.value);
    } else {
        OnFilter(*row.property);
    }
}

void COPTAVHistoCtrlWnd::OnReset() {
    if (!image_) return;
    // Leaves the filter alone, so OnFilter can call this after choosing one without undoing the
    // choice.
    image_->Set(PropertyId::Gamma, image_->IsIn(ImageType::Panoramic) ? kPanoramicGamma : 0);
    image_->Set(PropertyId::Brightness, 0);
    image_->Set(PropertyId::Contrast, 0);
    image_->Set(PropertyId::Negative, kOff);
    image_->Set(PropertyId::ColourMap, kGreyMap);
}

void COPTAVHistoCtrlWnd::OnNegative() {
    if (image_) image_->Set(PropertyId::Negative, kToggle);
}

void COPTAVHistoCtrlWnd::OnColorMap(int32_t map) {
    if (!image_) return;
    // With map 1 shown, a click on its button gives 0, grey, and a click on the other gives 2.
    const bool chosen = image_->GetNumber(PropertyId::ColourMap) == map;
    image_->Set(PropertyId::ColourMap, chosen ? kGreyMap : map);
}

void COPTAVHistoCtrlWnd::OnFilter(PropertyId filter) {
    // Sliders, negative and colours go back to their start values only if Set returns true.
    // Otherwise the user's adjustments stay.
    if (image_ && image_->Set(filter, kOn)) OnReset();
}

// No command would bring the panel back, so only the program may close it.
void COPTAVHistoCtrlWnd::closeEvent(QCloseEvent* event) {
    // An event is spontaneous when it comes from the window system, for example from Alt+F4; a
    // call of close() is not.
    event->setAccepted(!event->spontaneous());
}

}  // namespace odentra
