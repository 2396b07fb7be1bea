// Screenshots the demo page's button in headless Chromium at rest, after a Tab key press has
// given it keyboard focus, and toggled on (aria-pressed="true") without and with the pointer
// over it, each without its text.
//   node focus_button.mjs CHROMIUM PAGE.html OUTDIR
// Writes OUTDIR/<rest|focus|checked|checked-hover>.png, each the button with a margin of
// 4 pixels of the white page around it, where a browser's own focus outline would show.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [browserPath, pagePath, outDir] = process.argv.slice(2);
const margin = 4;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brontel-chromium-'));
const browser = await puppeteer.launch({
  executablePath: browserPath,
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         `--user-data-dir=${profile}`, '--force-color-profile=srgb', '--hide-scrollbars'],
});

try {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
  await page.goto('file://' + path.resolve(pagePath));
  await page.evaluate(() => { document.body.style.margin = '8px'; });
  const button = await page.$('#brontel-demo');
  await button.evaluate(b => { b.textContent = ''; });
  const box = await button.boundingBox();
  const clip = {x: box.x - margin, y: box.y - margin, width: box.width + 2 * margin,
                height: box.height + 2 * margin};
  const shoot = name => page.screenshot({clip, type: 'png', path: path.join(outDir, `${name}.png`)});
  await page.mouse.move(700, 500);
  await shoot('rest');
  await page.keyboard.press('Tab');
  const focused = await button.evaluate(b => document.activeElement === b);
  if (!focused) throw new Error('Tab did not reach the button');
  await shoot('focus');
  await button.evaluate(b => { b.blur(); b.setAttribute('aria-pressed', 'true'); });
  await shoot('checked');
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await shoot('checked-hover');
} finally {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
