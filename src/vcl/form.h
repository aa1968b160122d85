#pragma once
// A form: a top-level window built from its definition, which keeps its
// centred controls in proportion when resized and scales the whole design by
// the window font's height on its screen, or less where the screen is too
// small for that.

#include "controls.h"
#include "form_definition.h"
#include "peer.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vcl {

class TForm : public TObject, private FormEvents {
public:
    TForm();
    ~TForm() override;

    // The control of that name anywhere on the form, or null.
    TControl* FindComponent(std::string_view name) const;
    template <class Control>
    Control* FindComponent(std::string_view name) const
    {
        return dynamic_cast<Control*>(FindComponent(name));
    }
    // Every control, parents before their children.

    std::string Caption() const { return peer_->caption(); }
    int ClientWidth() const { return peer_->clientWidth(); }
    int ClientHeight() const { return peer_->clientHeight(); }
    void SetClientSize(int width, int height) { peer_->setClientSize(width, height); }
    void Show() { peer_->show(); }
    bool Visible() const { return peer_->isVisible(); }
    void Close() { peer_->close(); }
    // The control holding the keyboard focus, or null.
    TControl* ActiveControl() const;

    // The design client area after the screen-resolution scale.
    Bounds DesignClient() const { return {0, 0, scale_.apply(clientWidth_), scale_.apply(clientHeight_)}; }
    // For the behaviour test of a window on a screen of another resolution.
    ScaleFactor scaleFactor() const { return scale_; }

    FormPeer& peer() const { return *peer_; }

    // The user changed the regional settings: a form that reads or writes
    // numbers reads their format again.
    std::function<void(TObject* sender)> OnRegionalSettingsChange;

protected:
    // Builds the window and its controls; fills the form's members.
    template <class Form, std::size_t N>
    void CreateComponents(Form& form, const FormDef& def, const std::array<ControlRow<Form>, N>& rows);

private:
    struct Made {
        TControl* control;
        const ControlDef* def;
    };

    void applyForm(const FormDef& def);
    void adopt(std::unique_ptr<TControl> control, Kind kind, TControl* parent, const ControlDef& def);
    void chooseScale();
    void applyScale();
    void finishComponents();
    void chainTabOrder(const TControl* parent, std::vector<ControlPeer*>& chain) const;
    void placeCentred(int width, int height);

    void clientResized(int width, int height) override;
    void resolutionChanged() override;
    void regionalSettingsChanged() override;

    std::unique_ptr<FormPeer> peer_;
    std::vector<std::unique_ptr<TControl>> controls_;  // destroyed before the window
    std::vector<Made> made_;
    const FormDef* def_ = nullptr;
    ScaleFactor scale_;
    int clientWidth_ = 0;  // unscaled design client area
    int clientHeight_ = 0;
};

template <class Form, std::size_t N>
void TForm::CreateComponents(Form& form, const FormDef& def, const std::array<ControlRow<Form>, N>& rows)
{
    applyForm(def);
    std::vector<bool> done(N, false);
    std::size_t made = 0;
    // Containers may come after their children in the declaration order: a
    // control is made once its parent exists.
    for (bool progress = true; progress && made < N;) {
        progress = false;
        for (std::size_t i = 0; i < N; ++i) {
            const ControlRow<Form>& row = rows[i];
            if (done[i])
                continue;
            TControl* parent = nullptr;
            if (row.def.parent[0] != '\0' && !(parent = FindComponent(row.def.parent)))
                continue;
            std::visit(
                [&](auto member) {
                    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
                    auto control = std::make_unique<Control>();
                    form.*member = control.get();
                    if constexpr (std::is_same_v<Control, TButton>) {
                        if (const auto handler = row.onClick)
                            control->OnClick = [&form, handler](TObject* sender) { (form.*handler)(sender); };
                    }
                    adopt(std::move(control), kindOf<Form>(row.field), parent, row.def);
                },
                row.field);
            done[i] = true;
            ++made;
            progress = true;
        }
    }
    if (made != N)
        throw std::logic_error("form definition: a control names a parent that does not exist");
    finishComponents();
}

}  // namespace vcl
