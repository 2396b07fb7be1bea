// Shows a Button of the style the environment names (the Imagine style pointed at a kit's
// folder) at rest, pressed, disabled, with keyboard focus and checked, with and without its
// caption, at each size asked,
// and saves what Qt Quick draws of it over a known green. Also loads the kit's Main.qml and
// saves the buttons it shows, printing the caption of the first.
//   qml button_probe.qml -- KIT OUTDIR CAPTION WIDTHxHEIGHT...
// Writes OUTDIR/<width>x<height>_<state>_<text|bare>.png and OUTDIR/main.png; exits 1 when a
// background image or Main.qml cannot be loaded.
import QtQuick
import QtQuick.Controls
import QtQuick.Window

Window {
    id: window
    width: 1000
    height: 800
    visible: true

    readonly property var args: {
        const all = Qt.application.arguments
        return all.slice(all.indexOf("--") + 1)
    }
    readonly property string kit: args[0]
    readonly property string outdir: args[1]
    readonly property string caption: args[2]
    readonly property var states: [
        {name: "rest", enabled: true, down: false},
        {name: "pressed", enabled: true, down: true},
        {name: "disabled", enabled: false, down: false},
        {name: "focused", enabled: true, down: false, focused: true},
        {name: "checked", enabled: true, down: false, checked: true}
    ]
    property var jobs: []

    Rectangle {
        id: stage
        color: Qt.rgba(30 / 255, 160 / 255, 90 / 255, 1)
        width: button.width
        height: button.height

        Button {
            id: button
        }
    }

    // Takes keyboard focus from the button between shots.
    Item {
        id: elsewhere
    }

    function fail(message) {
        console.error(message)
        Qt.exit(1)
    }

    function shootNext() {
        if (jobs.length === 0) {
            shootMain()
            return
        }
        const job = jobs.shift()
        button.width = job.width
        button.height = job.height
        button.text = job.text ? caption : ""
        button.enabled = job.state.enabled
        button.down = job.state.down
        button.checkable = job.state.checked === true
        button.checked = job.state.checked === true
        if (job.state.focused)
            button.forceActiveFocus(Qt.TabFocusReason)
        else
            elsewhere.forceActiveFocus()
        if (button.background.status !== Image.Ready)
            fail("no background image for " + job.state.name + ": " + button.background.source)
        // In device pixels, as the screen shows it: twice the size on a screen twice as dense.
        const ratio = Screen.devicePixelRatio
        stage.grabToImage(function(result) {
            result.saveToFile(outdir + "/" + job.width + "x" + job.height + "_" + job.state.name
                              + "_" + (job.text ? "text" : "bare") + ".png")
            shootNext()
        }, Qt.size(job.width * ratio, job.height * ratio))
    }

    function shootMain() {
        const component = Qt.createComponent("file://" + kit + "/Main.qml")
        if (component.status !== Component.Ready)
            fail("Main.qml: " + component.errorString())
        const main = component.createObject(window)
        const buttons = main.contentItem.children[0]
        console.info("Main.qml caption: [" + buttons.children[0].text + "]")
        buttons.grabToImage(function(result) {
            result.saveToFile(outdir + "/main.png")
            Qt.quit()
        })
    }

    Component.onCompleted: {
        for (const size of args.slice(3)) {
            const [width, height] = size.split("x").map(Number)
            for (const state of states) {
                for (const text of [false, true])
                    jobs.push({width: width, height: height, state: state, text: text})
            }
        }
        Qt.callLater(shootNext)
    }
}
