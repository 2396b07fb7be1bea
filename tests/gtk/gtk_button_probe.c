/* Shows a GtkButton and a GtkToggleButton dressed by a GTK 4 style sheet and saves what GTK
 * draws of them in every state (the toggle button also checked), at each size asked.
 *   brontel-gtk-probe SHEET.css OUTDIR CAPTION WIDTHxHEIGHT...
 * Writes OUTDIR/<width>x<height>_<button|toggle>_<state>_<text|bare>.png, the window holding
 * just the button over a known green. Exits 1 when GTK reports an error in the sheet. */
#include <gtk/gtk.h>
#include <stdio.h>
#include <string.h>

static int sheet_errors;
static gboolean frame_painted;

static void on_parsing_error(G_GNUC_UNUSED GtkCssProvider* provider, GtkCssSection* section,
                             const GError* error, G_GNUC_UNUSED gpointer data) {
    char* where = gtk_css_section_to_string(section);
    fprintf(stderr, "%s: %s\n", where, error->message);
    g_free(where);
    sheet_errors++;
}

static void on_after_paint(G_GNUC_UNUSED GdkFrameClock* clock, G_GNUC_UNUSED gpointer data) {
    frame_painted = TRUE;
}

/* Lets GTK lay out and paint a frame, so the widget's state has reached its style. */
static void paint_frame(GtkWidget* window) {
    frame_painted = FALSE;
    gtk_widget_queue_draw(window);
    while (!frame_painted) g_main_context_iteration(NULL, TRUE);
}

/* Saves the window in device pixels, as a screen of its scale shows it: twice the size on a
 * screen of scale 2 (GDK_SCALE=2), where the style takes the images meant for it. */
static void save_window(GtkWidget* window, const char* path) {
    paint_frame(window);
    const int scale = gtk_widget_get_scale_factor(window);
    const int width = gtk_widget_get_width(window);
    const int height = gtk_widget_get_height(window);
    GdkPaintable* paintable = gtk_widget_paintable_new(window);
    GtkSnapshot* snapshot = gtk_snapshot_new();
    gtk_snapshot_scale(snapshot, scale, scale);
    gdk_paintable_snapshot(paintable, snapshot, width, height);
    GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
    GskRenderer* renderer = gtk_native_get_renderer(GTK_NATIVE(window));
    graphene_rect_t viewport;
    graphene_rect_init(&viewport, 0, 0, width * scale, height * scale);
    GdkTexture* texture = gsk_renderer_render_texture(renderer, node, &viewport);
    gdk_texture_save_to_png(texture, path);
    g_object_unref(texture);
    gsk_render_node_unref(node);
    g_object_unref(paintable);
}

static void load_sheets(const char* sheet) {
    GdkDisplay* display = gdk_display_get_default();
    GtkCssProvider* brontel = gtk_css_provider_new();
    g_signal_connect(brontel, "parsing-error", G_CALLBACK(on_parsing_error), NULL);
    gtk_css_provider_load_from_path(brontel, sheet);
    gtk_style_context_add_provider_for_display(display, GTK_STYLE_PROVIDER(brontel),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    GtkCssProvider* ground = gtk_css_provider_new();
    gtk_css_provider_load_from_data(ground, "window.probe { background: rgb(30, 160, 90); }", -1);
    gtk_style_context_add_provider_for_display(display, GTK_STYLE_PROVIDER(ground),
                                               GTK_STYLE_PROVIDER_PRIORITY_USER);
}

typedef struct {
    const char* name;
    GtkStateFlags flags;
    gboolean sensitive;
    gboolean focused; /* given keyboard focus, the window showing it */
    gboolean checked; /* toggled on; a toggle button only */
} State;

static const State states[] = {
    {"rest", 0, TRUE, FALSE, FALSE},
    {"hover", GTK_STATE_FLAG_PRELIGHT, TRUE, FALSE, FALSE},
    {"active", GTK_STATE_FLAG_ACTIVE, TRUE, FALSE, FALSE},
    {"disabled", 0, FALSE, FALSE, FALSE},
    {"focus", 0, TRUE, TRUE, FALSE},
    {"checked", 0, TRUE, FALSE, TRUE},
    {"checked-hover", GTK_STATE_FLAG_PRELIGHT, TRUE, FALSE, TRUE},
    {"checked-disabled", 0, FALSE, FALSE, TRUE},
};

static void put_in_state(GtkWidget* button, GtkWidget* window, const State* state) {
    gtk_widget_set_sensitive(button, state->sensitive);
    gtk_widget_unset_state_flags(button, GTK_STATE_FLAG_PRELIGHT | GTK_STATE_FLAG_ACTIVE);
    gtk_widget_set_state_flags(button, state->flags, FALSE);
    gtk_window_set_focus(GTK_WINDOW(window), state->focused ? button : NULL);
    gtk_window_set_focus_visible(GTK_WINDOW(window), state->focused);
    if (GTK_IS_TOGGLE_BUTTON(button)) {
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), state->checked);
    }
}

static void shoot_button(GtkWidget* button, const char* kind, const char* size_name,
                         const char* caption, const char* outdir) {
    GtkWidget* window = gtk_widget_get_ancestor(button, GTK_TYPE_WINDOW);
    for (int text = 0; text < 2; text++) {
        gtk_button_set_label(GTK_BUTTON(button), text ? caption : "");
        for (size_t i = 0; i < G_N_ELEMENTS(states); i++) {
            if (states[i].checked && !GTK_IS_TOGGLE_BUTTON(button)) continue;
            put_in_state(button, window, &states[i]);
            char* path = g_strdup_printf("%s/%s_%s_%s_%s.png", outdir, size_name, kind,
                                         states[i].name, text ? "text" : "bare");
            save_window(window, path);
            g_free(path);
        }
        put_in_state(button, window, &states[0]);
    }
}

/* A window that holds only `button`, at exactly the size asked. */
static GtkWidget* window_for(GtkWidget* button, int width, int height) {
    GtkWidget* window = gtk_window_new();
    gtk_widget_add_css_class(window, "probe");
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    gtk_widget_add_css_class(button, "brontel");
    gtk_widget_set_size_request(button, width, height);
    gtk_window_set_child(GTK_WINDOW(window), button);
    gtk_window_present(GTK_WINDOW(window));
    while (!gtk_widget_get_mapped(window)) g_main_context_iteration(NULL, TRUE);
    g_signal_connect(gtk_widget_get_frame_clock(window), "after-paint", G_CALLBACK(on_after_paint),
                     NULL);
    return window;
}

int main(int argc, char** argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: %s SHEET.css OUTDIR CAPTION WIDTHxHEIGHT...\n", argv[0]);
        return 2;
    }
    /* Xvfb has no graphics card: GTK's own software renderer draws the pixels. */
    g_setenv("GSK_RENDERER", "cairo", TRUE);
    gtk_init();
    load_sheets(argv[1]);
    for (int i = 4; i < argc; i++) {
        int width = 0, height = 0;
        if (sscanf(argv[i], "%dx%d", &width, &height) != 2) return 2;
        GtkWidget* buttons[] = {gtk_button_new(), gtk_toggle_button_new()};
        const char* kinds[] = {"button", "toggle"};
        for (int b = 0; b < 2; b++) {
            GtkWidget* window = window_for(buttons[b], width, height);
            shoot_button(buttons[b], kinds[b], argv[i], argv[3], argv[2]);
            gtk_window_destroy(GTK_WINDOW(window));
        }
    }
    return sheet_errors == 0 ? 0 : 1;
}
