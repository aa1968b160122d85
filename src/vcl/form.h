#pragma once
// A form: a top-level window built from its definition, which keeps its
// centred controls in proportion when resized.

#include "form_definition.h"

#include <QSize>
#include <QWidget>

#include <array>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace vcl {

// Shows an error raised by an event handler in the application's error box.
void ShowHandlerError(const std::exception_ptr& error);

class TForm : public QWidget {
public:
    explicit TForm(QWidget* owner = nullptr);

    // The control of that name anywhere on the form, or null.
    QWidget* FindComponent(const QString& name) const;
    template <class Control>
    Control* FindComponent(const QString& name) const
    {
        return dynamic_cast<Control*>(FindComponent(name));
    }

    // The design client area after the screen-resolution scale.
    QSize designClientSize() const { return designClient_; }
    ScaleFactor scaleFactor() const { return scale_; }

protected:
    // Builds the window and its controls; fills the form's members.
    template <class Form, std::size_t N>
    void CreateComponents(Form& form, const FormDef& def, const std::array<ControlRow<Form>, N>& rows);

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Created {
        QWidget* control;
        const ControlDef* def;
    };

    void applyForm(const FormDef& def);
    QWidget* parentOf(const ControlDef& def);
    void applyControl(QWidget* control, Kind kind, const ControlDef& def);
    void finishComponents(const std::vector<Created>& created);
    void chainTabOrder(const std::vector<Created>& created, const QWidget* parent, std::vector<QWidget*>& chain) const;
    void placeCentred();

    ScaleFactor scale_;
    QSize designClient_;
    struct Centred {
        QWidget* control;
        Bounds design;  // scaled
    };
    std::vector<Centred> centred_;
};

template <class Form, std::size_t N>
void TForm::CreateComponents(Form& form, const FormDef& def, const std::array<ControlRow<Form>, N>& rows)
{
    applyForm(def);
    std::vector<Created> created;
    created.reserve(N);
    std::vector<bool> done(N, false);
    // Containers may come after their children in the declaration order: a
    // control is made once its parent exists.
    for (bool progress = true; progress && created.size() < N;) {
        progress = false;
        for (std::size_t i = 0; i < N; ++i) {
            const ControlRow<Form>& row = rows[i];
            QWidget* parent = done[i] ? nullptr : parentOf(row.def);
            if (!parent)
                continue;
            std::visit(
                [&](auto member) {
                    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
                    auto* control = new Control(parent);
                    form.*member = control;
                    applyControl(control, kindOf<Form>(row.field), row.def);
                    control->setCaption(QString::fromUtf8(row.def.text));
                    if constexpr (std::is_same_v<Control, TButton>) {
                        if (const auto handler = row.onClick)
                            QObject::connect(control, &QPushButton::clicked, &form, [&form, control, handler] {
                                // An error must not unwind through Qt's signal
                                // dispatch: it is shown here and the loop goes on.
                                try {
                                    (form.*handler)(control);
                                } catch (...) {
                                    ShowHandlerError(std::current_exception());
                                }
                            });
                    }
                    created.push_back({control, &row.def});
                },
                row.field);
            done[i] = true;
            progress = true;
        }
    }
    if (created.size() != N)
        throw std::logic_error("form definition: a control names a parent that does not exist");
    finishComponents(created);
}

}  // namespace vcl
